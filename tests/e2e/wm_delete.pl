#!/usr/bin/perl
# Asks an X window to close the way a window manager's close button does: a WM_PROTOCOLS client message
# carrying WM_DELETE_WINDOW. Xvfb runs without a window manager and Debian's xdotool has no windowclose,
# so this speaks the X protocol itself; core Perl is everywhere the build runs.
# Usage: wm_delete.pl WINDOW-ID   (decimal or 0x hex; DISPLAY must name a local display)
use strict;
use warnings;
use Socket;

my $window = shift // die "usage: wm_delete.pl WINDOW-ID\n";
$window = $window =~ /^0x/i ? hex($window) : $window;
die "not a window id: $window\n" unless $window =~ /^\d+$/;

my $display = $ENV{DISPLAY} // die "DISPLAY is not set\n";
my ($number) = $display =~ /^(?:unix)?:(\d+)(?:\.\d+)?$/
  or die "only local displays are supported, not '$display'\n";

socket(my $x, AF_UNIX, SOCK_STREAM, 0) or die "socket: $!\n";
my $path = "/tmp/.X11-unix/X$number";
connect($x, pack_sockaddr_un($path)) or connect($x, pack_sockaddr_un("\0$path"))
  or die "cannot connect to $display: $!\n";

sub send_all {
    my ($data) = @_;
    for (my $done = 0; $done < length $data;) {
        my $n = syswrite($x, $data, length($data) - $done, $done);
        die "write: $!\n" unless defined $n;
        $done += $n;
    }
}

sub read_exactly {
    my ($length) = @_;
    my $data = '';
    while (length $data < $length) {
        my $n = sysread($x, $data, $length - length $data, length $data);
        die "the X server closed the connection\n" unless $n;
    }
    return $data;
}

sub read_reply {
    my ($what) = @_;
    my $reply = read_exactly(32);
    my ($kind, $code) = unpack('C C', $reply);
    die "X error $code on $what\n" if $kind == 0;
    return $reply;
}

sub intern_atom {
    my ($name) = @_;
    my $padded = $name . ("\0" x ((4 - length($name) % 4) % 4));
    send_all(pack('C C v v x2', 16, 0, 2 + length($padded) / 4, length $name) . $padded);
    return unpack('x8 V', read_reply("InternAtom $name"));
}

# Little-endian, protocol 11.0, no authorization: the test's own Xvfb runs without it.
send_all(pack('a1 x v v v v x2', 'l', 11, 0, 0, 0));
my ($status, $extra) = unpack('C x5 v', read_exactly(8));
read_exactly($extra * 4);
die "the X server refused the connection\n" unless $status == 1;

my $protocols = intern_atom('WM_PROTOCOLS');
my $delete = intern_atom('WM_DELETE_WINDOW');

# SendEvent(propagate = false, destination, event mask 0, ClientMessage format 32, time CurrentTime).
my $event = pack('C C v V V V V V V V', 33, 32, 0, $window, $protocols, $delete, 0, 0, 0, 0);
send_all(pack('C C v V V', 25, 0, 11, $window, 0) . $event);

# GetInputFocus as a round trip: its reply, or the error of the SendEvent before it.
send_all(pack('C x v', 43, 1));
read_reply('SendEvent');
exit 0;
