#!/bin/sh
# The driver opens its graphics context at the launch, as the game's window does: a context that cannot open fails the
# launch, saying why, rather than the first command that asks for a picture in the middle of play, and the driver then
# ends with the status of a game that cannot start. SDL loads the EGL library that the environment names.
drive=$1
out=$(printf 'launch\nquit\n' | SDL_VIDEO_EGL_DRIVER=/nonexistent/libEGL.so "$drive" 2>&1)
code=$?
status=0
case $out in
*'{"ok":false,"error":"the game cannot start: Cannot open an OpenGL ES 3 window: '*'","command":"launch"}'*) ;;
*)
    echo "without a graphics context the launch did not fail naming it:"
    echo "$out"
    status=1
    ;;
esac
if [ "$code" -ne 1 ]; then
    echo "without a graphics context the driver ended with $code"
    status=1
fi
exit $status
