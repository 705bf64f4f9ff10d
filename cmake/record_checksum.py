"""Writes the source file that records a library's checksum:  record_checksum.py LIBRARY OUTPUT"""
import sys
import zlib
from pathlib import Path

# GetByteArrayCrc32 counts one zero byte after the end of the file.
checksum = zlib.crc32(Path(sys.argv[1]).read_bytes() + b"\0")
Path(sys.argv[2]).write_text(
    '#include "app/startup/core_check.h"\n\n'
    f"std::uint32_t qerl::RecordedCoreChecksum() {{ return {checksum:#010x}; }}\n")
