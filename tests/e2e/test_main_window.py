"""Working the main window by mouse alone."""

import unittest

from support.bncs import BattleNet
from support.bot import Bot


class MainWindow(unittest.TestCase):
    def test_point_at_a_user_befriend_him_reconnect_and_exit(self):
        server = BattleNet(self)
        server.add_user("Alice", "Lab", ping=123)
        bot = Bot(self, server.settings("Tester", "Lab"))
        bot.wait_for_rows({"Alice", "Tester"})
        bot.wait_for_text("txtChannel", "Lab (2)")
        bot.wait_until(lambda: bot.get("txtSend", "placeholderText") == "Message Lab", "the hint")
        self.assertIn("Ping time: 123ms.", bot.tooltip("lvwChannel", "Alice"))

        bot.click("lvwChannel", "Alice", right=True)
        bot.choose("Add to friends")
        server.wait_for_said("/f a Alice")

        first = server.wait_for_user("Tester", "Lab")
        bot.choose("Reconnect to Battle.net")
        bot.wait_until(lambda: server.users.get("tester") not in (None, first), "the second logon")

        bot.choose("Exit")
        bot.wait_for_exit()

    def test_only_closing_the_main_window_ends_the_program(self):
        bot = Bot(self)
        bot.choose("Network monitor")
        bot.choose("About")
        bot.set("frmMain", False, "visible")  # as in the tray
        for dialog in ("frmAbout", "frmDebug"):
            bot.close(dialog)
            bot.wait_for_window(dialog, visible=False)
        self.assertEqual(bot.windows(), [])
        bot.stop()

        bot.start()
        bot.choose("Network monitor")
        bot.choose("Exit")
        bot.wait_for_exit()
