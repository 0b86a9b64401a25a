'''A fake fprintd for tests: the Manager and its Devices' ListEnrolledFingers.

Parameters (JSON): {"devices": [{"alice": ["right-index-finger"]}, ...]} gives one device per entry
with the fingers enrolled per user; {"broken": true} makes ListEnrolledFingers fail with an error
other than "no enrolled prints".
'''

import dbus

from dbusmock import mockobject

BUS_NAME = 'net.reactivated.Fprint'
MAIN_OBJ = '/net/reactivated/Fprint/Manager'
MAIN_IFACE = 'net.reactivated.Fprint.Manager'
SYSTEM_BUS = True

DEVICE_IFACE = 'net.reactivated.Fprint.Device'


def load(mock, parameters):
    paths = []
    broken = bool(parameters.get('broken', False))
    for index, fingers_by_user in enumerate(parameters.get('devices', [])):
        path = '/net/reactivated/Fprint/Device/%d' % index
        paths.append(path)
        mock.AddObject(path, DEVICE_IFACE, {'name': 'Fake reader %d' % index}, [])
        device = mockobject.objects[path]
        if broken:
            code = ('raise dbus.exceptions.DBusException("reader gone", '
                    'name="net.reactivated.Fprint.Error.Internal")')
        else:
            code = ('fingers = %r.get(args[0], [])\n'
                    'if not fingers:\n'
                    '    raise dbus.exceptions.DBusException("no prints", '
                    'name="net.reactivated.Fprint.Error.NoEnrolledPrints")\n'
                    'ret = fingers') % (fingers_by_user,)
        device.AddMethod(DEVICE_IFACE, 'ListEnrolledFingers', 's', 'as', code)
    mock.AddMethod(MAIN_IFACE, 'GetDevices', '', 'ao',
                   'ret = dbus.Array(%r, signature="o")' % (paths,))
