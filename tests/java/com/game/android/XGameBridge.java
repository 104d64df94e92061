package com.game.android;

import com.tolvo.engine.Messages;

/** Stands in for an application's bridge class. */
public final class XGameBridge {
    private static String last;

    public static String GetUUID() { return last; }
    public static int GetVersionCode() { return -42; }
    public static boolean CheckPermissionCode(int code) { return code == 3; }
    public static String GetImei() { throw new SecurityException("not allowed"); }

    public static void MessageBox(String message, String title, boolean fadeOut) {
        last = message + "|" + message.codePointCount(0, message.length()) + "|" + title + "|" + fadeOut;
    }

    public static void ShowToast(String text) {
        new Thread(() -> Messages.send("RootGame", "OnBridgeMessage", "shown " + text)).start();
    }
}
