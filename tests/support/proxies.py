"""Real proxies on 127.0.0.1. Each function starts one and returns the settings that lead through it."""

from .processes import LOOPBACK, free_port, run_daemon, scratch_folder

DANTE = """logoutput: stderr
internal: {host} port = {port}
external: {host}
clientmethod: none
socksmethod: none
client pass {{ from: {host}/32 to: 0.0.0.0/0 }}
socks pass {{ from: {host}/32 to: {host}/32 proxyprotocol: socks_v4 }}
"""


def _settings(port, method):
    return {"Use SOCKS": True, "SOCKS": f"{LOOPBACK}:{port}", "SOCKS method": method}


def socks5(test, name=None, password=None):
    port = free_port()
    logon = ["-u", name, "-P", password] if name else []
    run_daemon(test, ["microsocks", "-i", LOOPBACK, "-p", port, *logon], port)
    return _settings(port, 5) | ({"SOCKS username": name, "SOCKS password": password} if name else {})


def socks4(test):
    port, folder = free_port(), scratch_folder(test)
    (folder / "danted.conf").write_text(DANTE.format(host=LOOPBACK, port=port))
    run_daemon(test, ["danted", "-f", folder / "danted.conf", "-p", folder / "danted.pid"], port)
    return _settings(port, 4)


def http(test):
    port, configuration = free_port(), scratch_folder(test) / "tinyproxy.conf"
    configuration.write_text(f"Port {port}\nListen {LOOPBACK}\nTimeout 600\n")
    run_daemon(test, ["tinyproxy", "-d", "-c", configuration], port)
    return _settings(port, 0)
