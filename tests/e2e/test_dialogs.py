"""Setting up and logging on through the Battle.net setup, and editing the account's profile."""

import re
import unittest

from support.bncs import BattleNet, Sid
from support.bot import Bot

SETUP = "frmConfiguration"
USERNAME, PASSWORD, EMAIL, SERVER, _, HOME = ((SETUP, f"ConfigurationSetting{row}") for row in range(6))


class DialogTest(unittest.TestCase):
    def setUp(self):
        self.server = BattleNet(self)

    def fill(self, bot, box, text):
        bot.press("Ctrl+A", box)
        bot.keys(text, box)

    def start_held_back(self, product):
        """With no name in the profile, the setup opens by itself and the logon waits for it."""
        bot = Bot(self, self.server.settings("", "Lab", product) | {"Spam filter": False})
        bot.wait_for_window(SETUP)
        self.fill(bot, USERNAME, "Tester")
        return bot

    def perform(self, bot, action, announcement):
        """The action is refused until the server is ready for it."""
        bot.set((SETUP, "cboOptions"), action)

        def taken():
            bot.mark()
            bot.click((SETUP, "Perform"))
            return announcement in bot.wait_for_line(re.compile(f"{announcement}|can only be performed"))
        bot.wait_until(taken, action)


class Setup(DialogTest):
    def test_first_start_opens_the_setup_whose_ok_saves_and_connects(self):
        bot = Bot(self, None)
        bot.wait_for_window(SETUP)
        for box, text in (USERNAME, "Tester"), (PASSWORD, "secret"), (SERVER, self.server.address), (HOME, "Lab"):
            self.fill(bot, box, text)
        bot.click((SETUP, "Connect to Battle.net on startup"))
        bot.click((SETUP, "OK"))
        self.server.wait_for_user("Tester", "Lab")
        self.assertNotIn("secret", bot.values_file.read_text())

        bot.stop()
        bot.start()
        bot.wait_for_rows({"Tester"})
        self.assertFalse(bot.visible(SETUP))

    def test_a_held_back_logon_goes_on_when_the_setup_closes(self):
        bot = self.start_held_back("STAR")
        self.perform(bot, "Create account", "Attempting to create")
        bot.wait_for_line("Successfully created account Tester!")
        self.assertEqual(self.server.messages(Sid.LOGON_RESPONSE), [])
        bot.press("Return", USERNAME)
        self.server.wait_for_user("Tester", "Lab")

    def test_an_nls_logon_accepted_meanwhile_enters_chat_even_after_cancel(self):
        self.server.add_account("Tester")
        bot = self.start_held_back("W3XP")
        self.fill(bot, EMAIL, "tester@example.org")
        self.perform(bot, "Logon to account", "Attempting to log on")
        self.perform(bot, "Register e-mail address", "Registering")
        self.server.wait_for(Sid.SET_EMAIL, b"tester@example.org")
        self.assertEqual(self.server.messages(Sid.ENTER_CHAT), [])
        bot.click((SETUP, "Cancel"))
        self.server.wait_for_user("Tester", "Lab")


class Profile(DialogTest):
    def test_our_profile_is_read_edited_and_written_back(self):
        data = self.server.add_account("Tester").data
        data[r"profile\location"] = "Azeroth"
        bot = Bot(self, self.server.settings("Tester", "Lab"))
        bot.wait_for_rows({"Tester"})
        bot.type("/profile Tester")
        bot.wait_for_window("frmProfile")
        self.fill(bot, ("frmProfile", "rtbField3"), "Always here.")
        bot.click(("frmProfile", "OK"))
        bot.wait_until(lambda: data.get(r"profile\description") == "Always here.", "the new description")
        self.assertEqual(data[r"profile\location"], "Azeroth")
