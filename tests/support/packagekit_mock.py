"""A stand-in for PackageKit's D-Bus service, for tests of the host's package installer (a
python-dbusmock template: python3 -m dbusmock --session -t packagekit_mock.py [-p PARAMETERS]).

CreateTransaction answers one transaction object. Its InstallFiles ends the transaction before it
replies, as PackageKit may: successfully, or with the parameter {"refuse": true} the way PackageKit
ends one whose authorisation was dismissed. The calls are logged for the test to read."""

BUS_NAME = "org.freedesktop.PackageKit"
MAIN_OBJ = "/org/freedesktop/PackageKit"
MAIN_IFACE = "org.freedesktop.PackageKit"
SYSTEM_BUS = True

TRANSACTION = "/1"
TRANSACTION_IFACE = "org.freedesktop.PackageKit.Transaction"


def load(mock, parameters):
    if parameters.get("refuse"):
        outcome = (f"self.EmitSignal('{TRANSACTION_IFACE}', 'ErrorCode', 'us', "
                   "[4, 'authorisation was dismissed']); "
                   f"self.EmitSignal('{TRANSACTION_IFACE}', 'Finished', 'uu', [2, 7])")
    else:
        outcome = f"self.EmitSignal('{TRANSACTION_IFACE}', 'Finished', 'uu', [1, 7])"
    mock.AddObject(TRANSACTION, TRANSACTION_IFACE, {}, [
        ("SetHints", "as", "", ""),
        ("InstallFiles", "tas", "", outcome),
    ])
    mock.AddMethod(MAIN_IFACE, "CreateTransaction", "", "o",
                   f"ret = dbus.ObjectPath('{TRANSACTION}')")
