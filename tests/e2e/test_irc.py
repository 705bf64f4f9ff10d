"""IRC, against a real server."""

import unittest

from support.bot import Bot
from support.irc import IrcServer


class Irc(unittest.TestCase):
    def setUp(self):
        self.server = IrcServer(self)
        self.ann = self.server.add_user("Ann")

    def start(self, nick="Tester"):
        self.bot = Bot(self, self.server.settings(nick))

    def expect(self, line, rows):
        self.bot.wait_for_line(line)
        self.bot.wait_for_rows(["#lab", *rows.split()], "lvwIRC")
        self.bot.mark()

    def test_follows_a_channel(self):
        self.start()
        self.expect("Joined TestNet channel #lab.", "@Ann Tester")
        ann, bob = self.ann, self.server.add_user("Bob")
        self.expect("Bob (~user@127.0.0.1) has joined #lab.", "@Ann Bob Tester")
        for user, sent, line, rows in [
            (bob, "PRIVMSG #lab :caf\u00e9?", "(#lab) <Bob> caf\u00e9?", "@Ann Bob Tester"),
            (ann, "PRIVMSG #lab :\1ACTION nods\1", "(#lab) <@Ann nods>", "@Ann Bob Tester"),
            (ann, "MODE #lab +mv Tester", "Mode set by Ann (#lab): +mv Tester.", "@Ann +Tester Bob"),
            (ann, "TOPIC #lab :Tea time", "Topic for #lab changed by Ann: Tea time", "@Ann +Tester Bob"),
            (bob, "NICK Zed", "Bob changed nickname to Zed.", "@Ann +Tester Zed"),
            (ann, "KICK #lab Tester :out", "You were kicked out of #lab by Ann (out).", "@Ann Tester Zed"),
            (bob, "QUIT :bye", "Zed has quit TestNet", "@Ann Tester"),
        ]:
            user.send(sent)
            self.expect(line, rows)

    def test_commands_and_ctcp(self):
        self.start("Ann")
        bot, ann = self.bot, self.ann
        bot.wait_for_line("Nickname already in use (Ann).")
        bot.type("/irc nick Tester")
        self.expect("Joined TestNet channel #lab.", "@Ann Tester")

        ann.send("PRIVMSG Tester :\1VERSION\1", "TOPIC #lab :Tea time", "PRIVMSG Tester :psst")
        self.assertRegex(ann.wait_for("NOTICE Ann"), ":\1VERSION QerlBot .*\1$")
        bot.wait_for_line("(TestNet) <From: Ann> psst")
        bot.type("/ircreply yes?")
        ann.wait_for("PRIVMSG Ann :yes?")
        for command, line in [("/irc names", "Names in #lab (2): @Ann Tester."),
                              ("/irc topic", "Topic for #lab set by Ann on "),
                              ("/ircwhoislast", "Ann (~user@127.0.0.1) * Somebody")]:
            bot.type(command)
            bot.wait_for_line(line)

    def test_returns_after_a_restart_of_the_server(self):
        self.start()
        self.expect("Joined TestNet channel #lab.", "@Ann Tester")
        self.server.stop()
        self.bot.wait_for_rows([], "lvwIRC")
        self.server.start()
        self.expect("Joined TestNet channel #lab.", "@Tester")
