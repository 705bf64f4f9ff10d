"""Battle.net, BotNet, IRC and Tovrel, live at once."""

import re
import unittest

from support.bncs import BattleNet, Sid
from support.bot import Bot
from support.botnet import BotNet
from support.irc import IrcServer
from support.wire import byte, code, dword, string


class Everything(unittest.TestCase):
    def setUp(self):
        self.battle_net, self.botnet, self.irc = BattleNet(self), BotNet(self), IrcServer(self)
        self.battle_net.add_account("Tester")
        self.battle_net.handlers[Sid.CLAN_MEMBERS] = lambda client, request: client.send(
            Sid.CLAN_MEMBERS, dword(request.dword()), byte(2),
            string("Tester"), byte(4, 1), string("Lab"), string("Alice"), byte(2, 1), string("Lab"))
        self.alice = self.battle_net.add_user("Alice", "Lab")
        self.anna = self.botnet.add_bot("AnnaBot", account="Anna")
        self.ivan = self.irc.add_user("Ivan")
        self.bot = Bot(self, self.battle_net.settings("Tester", "Lab", "W3XP") | self.botnet.settings() |
                       self.irc.settings() | {"Spam filter": False})

    def talk_everywhere(self, word):
        bot = self.bot
        bot.wait_for_rows({"Alice", "Tester"})
        bot.wait_for_rows({"Anna", "Tess"}, "lvwBotnet")
        bot.wait_for_rows(["#lab", "@Ivan", "Tester"], "lvwIRC")

        self.alice.say(f"{word} from Battle.net")
        self.anna.say(f"{word} from the BotNet")
        self.ivan.send(f"PRIVMSG #lab :{word} from IRC")
        for network in "Battle.net", "the BotNet", "IRC":
            bot.wait_for_line(f"{word} from {network}")

        bot.type(f"{word} to Battle.net")
        bot.type(f"/bnd {word} to the BotNet")
        bot.type(f"/ircmsg #lab {word} to IRC")
        self.battle_net.wait_for_said(f"{word} to Battle.net")
        self.anna.wait_to_hear(f"{word} to the BotNet")
        self.ivan.wait_for(f"PRIVMSG #lab :{word} to IRC")

    def join_clan(self):
        me = self.battle_net.wait_for_user("Tester", "Lab")
        me.client.send(Sid.CLAN_INFO, byte(0), code("Qerl"), byte(4))
        return me

    def test_each_is_served_and_outlasts_the_loss_of_another(self):
        bot = self.bot
        me = self.join_clan()
        self.talk_everywhere("hello")
        self.botnet.wait_for_member(account="Tess", name="Tester", channel="Lab")
        bot.choose("Plugins", "Tovrel...")
        bot.wait_until(lambda: bot.rows("lvwMembers", column=2) == ["Tester", "Alice"], "the clan's members")

        me.client.drop()
        bot.wait_for_line("Successfully logged on!", count=2)
        self.join_clan()
        self.talk_everywhere("again")
        bot.type("/claninvite Newt")
        self.assertIn(string("Newt"), self.battle_net.wait_for(Sid.CLAN_INVITE).data)

        self.assertEqual((len(self.botnet.peers), len(bot.new_lines("Joined TestNet channel"))), (1, 1))
        self.assertEqual(bot.new_lines(re.compile("Error|Unrecognized|Failed")), [])
