package com.tolvo.engine;

/** The way from the application's Java side into the game. */
public final class Messages {
    private Messages() {}

    /** From any thread: calls that method of the named scene object early in the next frame. */
    public static native void send(String objectName, String method, String text);
}
