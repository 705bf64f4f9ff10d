"""Downloads and the logon service."""

import unittest

from support.bncs import BattleNet, Sid, files, icons
from support.bot import Bot
from support.logon_service import VERIFY_SERVER, LogonService

ICONS = "icons.bni"


class Downloads(unittest.TestCase):
    def wait_for_icon(self, bot, product):
        color = next(color for key, _, color in icons.ICONS if key == product)
        picture = bot.scratch / "list.ppm"

        def drawn():
            bot.screenshot(picture, "lvwChannel")
            return color.to_bytes(3, "big") * icons.WIDTH in picture.read_bytes()
        bot.wait_until(drawn, f"the icon of {product}")

    def test_icons_are_fetched_once_and_drawn(self):
        server = BattleNet(self)
        server.add_user("Alice", product="D2XP")
        bot = Bot(self, server.settings())
        for name in (ICONS, "icons_STAR.bni"):
            bot.wait_for_line(f"Successfully downloaded {name} from Battle.net!")
            self.assertEqual((bot.folder / name).read_bytes(), server.files[name])
        self.wait_for_icon(bot, "D2XP")
        bot.stop()
        bot.start()
        self.wait_for_icon(bot, "D2XP")
        self.assertEqual(len(server.messages(Sid.FILE_REQUEST)), 2)

    def test_spoilt_downloads_leave_the_old_file_and_are_tried_again(self):
        server = BattleNet(self)
        bot = Bot(self, server.settings())
        bot.wait_for_line("Successfully downloaded", count=2)
        old, new = server.files[ICONS], icons.icon_file(icons.ICONS[:3])
        server.files[ICONS] = new
        server.file_time += 10_000_000

        def restart_with(handler):
            bot.stop()
            (bot.log_folder / "history.rtf").unlink()  # or the pane would start with the earlier outcomes
            server.handlers[Sid.FILE_REQUEST] = handler
            bot.start()

        def sending(contents):
            def handler(client, reader):
                client.send_raw(files.file_header(server, files.requested_file(reader), len(new)) + contents)
                client.drop()
            return handler

        for contents in (new[:-1], new + b"!"):
            restart_with(sending(contents))
            bot.wait_for_line(f"Failed to download file {ICONS}!")
            self.assertEqual((bot.folder / ICONS).read_bytes(), old)

        asked = sum(b"icons.bni" in request for request in server.messages(Sid.FILE_REQUEST))
        restart_with(None)
        server.wait_for(Sid.FILE_REQUEST, b"icons.bni", count=asked + 1)
        self.assertEqual((bot.folder / ICONS).read_bytes(), old)

        restart_with(files.send_file)
        bot.wait_for_line(f"Successfully downloaded {ICONS}")
        self.assertEqual((bot.folder / ICONS).read_bytes(), new)

    def test_by_command(self):
        server = BattleNet(self)
        bot = Bot(self)
        bot.type(f"/download bnserver.ini {server.address}")
        bot.wait_for_line("Successfully downloaded bnserver.ini")
        self.assertEqual((bot.folder / "bnserver.ini").read_bytes(), server.files["bnserver.ini"])


class LogonServices(unittest.TestCase):
    def log_on(self, service, settings=None):
        """The logon waits for the service's verdict, which would no longer be asked for in chat."""
        server = BattleNet(self)
        del server.handlers[Sid.NLS_LOGON]
        return Bot(self, server.settings(product="W3XP") | service.settings() | (settings or {}))

    def test_checks_the_signature(self):
        service = LogonService(self, trusts_server=False)
        bot = self.log_on(service)
        bot.wait_for_line("Unable to validate server signature!")
        self.assertEqual(service.wait_for(VERIFY_SERVER).data, bytes([127, 0, 0, 1]) + bytes(128))

    def test_wrong_password(self):
        bot = self.log_on(LogonService(self), {"BNLS password": "wrong"})
        bot.wait_for_line("BNLS connection could not be authorized.")
