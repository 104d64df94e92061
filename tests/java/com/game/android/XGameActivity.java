package com.game.android;

/** Stands in for an application's activity. */
public final class XGameActivity {
    public static int Length(String text) { return text.length(); }
}
