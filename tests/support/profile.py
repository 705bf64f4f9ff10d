"""A copy of the program with a home of its own, so that running it touches nothing of the user's."""

import json
import os
import shutil
from pathlib import Path

INHERITED = ("PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")


def read_json(path):
    return json.loads(path.read_text()) if path.exists() else {}


class Installation:
    def __init__(self, built_folder, scratch, profile=None):
        self.scratch = Path(scratch)
        self.folder = self.scratch / "program"
        self.program = self.folder / "QerlBot"
        self.log_folder = self.folder / "Logs" / (profile or "")
        self.global_folder = self.scratch / "config/Ardmoor/Qerl/QerlBot"
        self.profile_folder = self.global_folder / "Profiles" / profile if profile else self.global_folder
        self.values_file = self.profile_folder / "values.json"
        self.secrets_file = self.profile_folder / "secrets.json"

        self.folder.mkdir()
        (self.scratch / "run").mkdir(mode=0o700)
        for built in Path(built_folder).iterdir():
            if built.name == "QerlBot" or built.suffix in (".so", ".hxp"):
                shutil.copy(built, self.folder)

    def environment(self):
        return {name: os.environ[name] for name in INHERITED if name in os.environ} | {
            "HOME": str(self.scratch),
            "LANG": "C.UTF-8",
            "XDG_CONFIG_HOME": str(self.scratch / "config"),
            "XDG_CONFIG_DIRS": str(self.scratch / "machine"),
            "XDG_RUNTIME_DIR": str(self.scratch / "run"),
            "DBUS_SESSION_BUS_ADDRESS": f"unix:path={self.scratch}/run/no-bus",
        }

    def values(self):
        return read_json(self.values_file)

    def secrets(self):
        return read_json(self.secrets_file)

    def configure(self, settings):
        """Adds to the profile, by the names that values.json uses."""
        self.profile_folder.mkdir(parents=True, exist_ok=True)
        (self.global_folder / "Global Settings").mkdir(exist_ok=True)  # without it, a start is the first
        self.values_file.write_text(json.dumps(self.values() | settings))

    def log(self):
        return "".join(path.read_text("latin-1") for path in sorted(self.log_folder.glob("????-??-??.txt")))
