#!/usr/bin/python3
"""The site of scripts/web.sh in a real browser: headless Chromium, driven by
Selenium with real key events. For each case of a table (a page, its keys),
the canvas after the keys must equal, pixel for pixel, the desktop's picture
for the same keys: a shot of the desktop build's program (run on SDL's dummy
driver with the same keys as a key script), or the gallery's golden picture.
Programs that end must end with the desktop's status and output, and no
error may reach the browser's console.

    tests/web/test_pages.py SITE DESKTOP_BUILD [--screenshot FILE] [--only TEXT]

SITE is build-web/site, built with --program docs/examples/hello.c (a
client's program), DESKTOP_BUILD a desktop build folder of the same
sources (its padkit-demo and examples/); --only runs the cases whose name
holds TEXT. Prints one line per case and ends
with "N passed, N failed"; the status is 1 when a case failed.

Folders list in name order on both sides: the page sorts its files (page.js)
and the desktop programs run with the gallery's sorted listing preloaded, so
the pictures do not depend on a file system's order.
"""
import base64
import functools
import http.server
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse
import zlib

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
WIDTH, HEIGHT = 320, 240
# Real time a key is held and the time after it, as a user types.
PRESS_SECONDS = 0.08
AFTER_SECONDS = 0.15
# Longest wait for a screen to settle or a program to end.
SETTLE_LIMIT_SECONDS = 10

# Key script names -> the desktop keys that hold them (docs/keypad.md).
KEYS = {
    'esc': Keys.ESCAPE, 'enter': Keys.ENTER, 'return': Keys.F8, 'menu': Keys.F1,
    'tab': Keys.TAB, 'ctrl': Keys.CONTROL, 'shift': Keys.SHIFT, 'del': Keys.BACK_SPACE,
    'var': Keys.F4, 'home': Keys.F3, 'doc': Keys.F2, 'punc': Keys.F6, 'scratchpad': Keys.F5,
    'click': Keys.INSERT, 'up': Keys.ARROW_UP, 'down': Keys.ARROW_DOWN,
    'left': Keys.ARROW_LEFT, 'right': Keys.ARROW_RIGHT, 'space': ' ',
}


def key_of(name):
    if name in KEYS:
        return KEYS[name]
    if len(name) == 1 and name.isalnum():
        return name
    raise ValueError('no desktop key for ' + name)


# ---- Pictures --------------------------------------------------------------

def read_bmp(path):
    """RGB bytes of a BMP as SDL_SaveBMP writes them (24-bit, or 8-bit with a
    palette), top row first."""
    data = open(path, 'rb').read()
    offset = struct.unpack_from('<I', data, 10)[0]
    header = struct.unpack_from('<IiiHHI', data, 14)
    width, height, bits = header[1], header[2], header[4]
    palette = []
    if bits == 8:
        colours = struct.unpack_from('<I', data, 46)[0] or 256
        start = 14 + header[0]
        palette = [data[start + 4 * i: start + 4 * i + 3][::-1] for i in range(colours)]
    stride = (width * bits // 8 + 3) & ~3
    rows = []
    for y in range(abs(height)):
        row = data[offset + y * stride: offset + y * stride + width * bits // 8]
        if bits == 24:
            rgb = bytearray(3 * width)
            rgb[0::3], rgb[1::3], rgb[2::3] = row[2::3], row[1::3], row[0::3]
        else:
            rgb = b''.join(palette[i] for i in row)
        rows.append(bytes(rgb))
    if height > 0:
        rows.reverse()
    return width, abs(height), b''.join(rows)


def read_png(path):
    """RGB bytes of a PNG of the gallery or of the browser (RGB, RGBA, palette
    or grey; 8 bits, or a palette of 1, 2 or 4)."""
    data = open(path, 'rb').read()
    pos, idat, palette = 8, b'', None
    while pos < len(data):
        length, kind = struct.unpack_from('>I4s', data, pos)
        body = data[pos + 8: pos + 8 + length]
        if kind == b'IHDR':
            width, height, depth, colour = struct.unpack_from('>IIBB', body)
        elif kind == b'PLTE':
            palette = [body[i: i + 3] for i in range(0, len(body), 3)]
        elif kind == b'IDAT':
            idat += body
        pos += 12 + length
    channels = {0: 1, 2: 3, 3: 1, 6: 4}[colour]
    row_bytes = (width * channels * depth + 7) // 8
    unit = max(1, channels * depth // 8)
    raw = zlib.decompress(idat)
    previous = bytearray(row_bytes)
    out = []
    for y in range(height):
        kind = raw[y * (row_bytes + 1)]
        row = bytearray(raw[y * (row_bytes + 1) + 1: (y + 1) * (row_bytes + 1)])
        for i in range(row_bytes):
            a = row[i - unit] if i >= unit else 0
            b = previous[i]
            c = previous[i - unit] if i >= unit else 0
            if kind == 1:
                row[i] = (row[i] + a) & 255
            elif kind == 2:
                row[i] = (row[i] + b) & 255
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                row[i] = (row[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        previous = row
        if colour == 2:
            out.append(bytes(row))
            continue
        if colour == 6:
            rgb = bytearray(3 * width)
            rgb[0::3], rgb[1::3], rgb[2::3] = row[0::4], row[1::4], row[2::4]
            out.append(bytes(rgb))
            continue
        values = []
        per_byte = 8 // depth
        for x in range(width):
            byte = row[x // per_byte] if depth < 8 else row[x]
            values.append((byte >> (8 - depth * (x % per_byte + 1))) & ((1 << depth) - 1)
                          if depth < 8 else byte)
        if colour == 3:
            out.append(b''.join(palette[v] for v in values))
        else:
            out.append(b''.join(bytes((v, v, v)) for v in values))
    return width, height, b''.join(out)


def differences(expected, actual):
    if len(expected) != len(actual):
        return WIDTH * HEIGHT
    return sum(1 for i in range(0, len(expected), 3) if expected[i:i + 3] != actual[i:i + 3])


# ---- The desktop's pictures ------------------------------------------------

class Desktop:
    def __init__(self, build, scratch):
        self.build = build
        self.scratch = scratch
        self.sorted = os.path.join(scratch, 'sorted-listing.so')
        subprocess.run(['g++', '-shared', '-fPIC', '-O1', '-o', self.sorted,
                        os.path.join(SOURCE, 'tools/gallery/sorted_listing.cpp'), '-ldl'],
                       check=True)

    def run(self, program, arguments, keys, hardware=None):
        """Runs a desktop program from the source folder with `keys` (on
        `hardware`, as PADKIT_HW); gives (status, output, the lines of its
        error output)."""
        env = dict(os.environ, SDL_VIDEODRIVER='dummy', PADKIT_KEYS=keys, LD_PRELOAD=self.sorted)
        for name in ('PADKIT_HW', 'DISPLAY', 'PADKIT_SCALE', 'PADKIT_RECORD'):
            env.pop(name, None)
        if hardware:
            env['PADKIT_HW'] = hardware
        done = subprocess.run([os.path.join(self.build, program)] + arguments, cwd=SOURCE,
                              env=env, capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout, done.stderr.splitlines()

    def picture(self, program, arguments, keys, after, hardware=None):
        """The screen after `keys`, `after` being the keys that end the run."""
        shot = os.path.join(self.scratch, 'shot.bmp')
        if os.path.exists(shot):
            os.remove(shot)
        self.run(program, arguments, ' '.join([keys, 'shot:' + shot, after]), hardware)
        return read_bmp(shot)[2] if os.path.exists(shot) else b''


# ---- The browser -----------------------------------------------------------

class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass

    def end_headers(self):
        # Every load is a fresh one: no picture from a page built earlier.
        self.send_header('Cache-Control', 'no-store')
        super().end_headers()


def serve(site):
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0),
                                             functools.partial(Quiet, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def browser(scratch):
    options = webdriver.ChromeOptions()
    for flag in ('--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync', '--window-size=700,700',
                 '--disable-dev-shm-usage',  # containers give /dev/shm little room
                 '--user-data-dir=' + tempfile.mkdtemp(dir=scratch)):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument('--no-sandbox')  # Chromium refuses to run as root with it
    options.binary_location = '/usr/bin/chromium'
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    # A page that hangs fails its case instead of the run.
    driver.set_page_load_timeout(30)
    driver.set_script_timeout(30)
    return driver


CANVAS_RGB = """
var data = document.getElementById('screen').getContext('2d').getImageData(0, 0, 320, 240).data;
var parts = [];
for (var y = 0; y < 240; ++y) {
  var row = '';
  for (var x = 0; x < 320; ++x) {
    var i = 4 * (320 * y + x);
    row += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
  }
  parts.push(row);
}
return btoa(parts.join(''));
"""


class Page:
    def __init__(self, driver, base):
        self.driver = driver
        self.base = base

    def open(self, name, query=None):
        self.driver.get_log('browser')  # what the page before left
        url = self.base + name + ('?' + urllib.parse.urlencode(query) if query else '')
        self.driver.get(url)
        self.wait(lambda: self.driver.execute_script(
            'return window.padkitFirstFrame !== undefined || window.padkitExit !== undefined'),
            'the first frame')
        self.settle()

    def wait(self, ready, what):
        limit = time.time() + SETTLE_LIMIT_SECONDS
        while not ready():
            if time.time() > limit:
                raise AssertionError('waited in vain for ' + what)
            time.sleep(0.05)

    def canvas(self):
        return base64.b64decode(self.driver.execute_script(CANVAS_RGB))

    def settle(self):
        """Waits until the canvas has not changed for a while."""
        last, since, limit = None, time.time(), time.time() + SETTLE_LIMIT_SECONDS
        while time.time() < limit:
            now = self.driver.execute_script(
                "var d = document.getElementById('screen').getContext('2d')"
                ".getImageData(0, 0, 320, 240).data, h = 0;"
                "for (var i = 0; i < d.length; i += 3) h = (h * 31 + d[i]) | 0; return h;")
            if now != last:
                last, since = now, time.time()
            elif time.time() - since > 0.4:
                return
            time.sleep(0.05)

    def keys(self, script):
        """Presses the keys of a key script as a user would: `name` and
        `a+b` pressed and let go, `+name` held until `-name`, `fast:TEXT`
        typed as fast as the browser sends keys; pauses (`~N`) and `@N`
        lengths are the time a user takes anyway."""
        for token in script.split():
            actions = ActionChains(self.driver)
            if token.startswith('~'):
                continue
            if token.startswith('fast:'):
                for letter in token[5:]:
                    actions.key_down(letter).key_up(letter)
            elif token[0] in '+-' and len(token) > 1:
                key = key_of(token[1:])
                actions = actions.key_down(key) if token[0] == '+' else actions.key_up(key)
                actions.pause(AFTER_SECONDS)
            else:
                chord = [key_of(name) for name in token.split('@')[0].split('+')]
                for key in chord:
                    actions.key_down(key)
                actions.pause(PRESS_SECONDS)
                for key in chord:
                    actions.key_up(key)
                actions.pause(AFTER_SECONDS)
            actions.perform()
        self.settle()

    def lose_focus(self):
        """Another tab comes to the front, then this one again."""
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window('tab')
        time.sleep(0.3)
        self.driver.close()
        self.driver.switch_to.window(first)
        time.sleep(0.3)

    def ended(self):
        self.wait(lambda: self.driver.execute_script('return window.padkitExit') is not None,
                  'the program to end')
        return (self.driver.execute_script('return window.padkitExit'),
                self.driver.execute_script('return window.padkitOutput'))

    def errors(self, expected=()):
        """The console's errors, but for the program's own error output
        (`expected`, the desktop's lines), which the page writes there too."""
        found = []
        for entry in self.driver.get_log('browser'):
            if entry['level'] not in ('SEVERE', 'ERROR'):
                continue
            if not any('"%s"' % line in entry['message'] for line in expected):
                found.append(entry['message'])
        return found


# ---- The cases -------------------------------------------------------------

# The pages of programs: (what, page, desktop program, arguments, keys before
# the picture, keys that end the run, status, output). The demo's runs are
# those of docs/demo.md and scripts/screenshots.sh; the examples' are the tests'
# (tests/test_examples.cpp), "t e a" typed fast. A script's "~50" lets the
# desktop's screen come up before its shot, as the gallery's looks do.
PROGRAMS = [
    ('demo: into pics, then the picture', 'demo', 'padkit-demo', ['demo/documents'],
     'right down right down right', 'enter esc', 1, 'demo/documents/pics/sunset.bmp.tns\n'),
    ('demo: the picture chosen', 'demo', 'padkit-demo', ['demo/documents'],
     'right down right down right enter', 'esc', 1, 'demo/documents/pics/sunset.bmp.tns\n'),
    ('demo: the example dialog', 'demo', 'padkit-demo', ['--example'], 'down', 'esc esc esc esc',
     1, None),
    ('demo: the theme', 'demo', 'padkit-demo', ['--preview'], '~50', 'enter', 1, None),
    ('settings saved', 'settings', 'examples/example_settings', [],
     'del del del b o b down del 8 down down click', 'enter', 0,
     'name=Bob volume=8 sound=on music=on\n'),
    ('settings cancelled', 'settings', 'examples/example_settings', [], 'down', 'esc', 1, ''),
    ('a picture picked', 'picker', 'examples/example_picker', ['demo/documents'],
     'right down right down right enter', 'enter', 0, 'demo/documents/pics/sunset.bmp.tns\n'),
    ('no picture picked', 'picker', 'examples/example_picker', ['demo/documents'], '~50', 'esc',
     1, ''),
    ('a note chosen and a name typed fast', 'notes', 'examples/example_notes',
     ['examples/notes.cfg'], 'click down click down fast:tea', 'enter', 0,
     'chosen=Call Bob new=tea\n'),
    ('the notes cancelled', 'notes', 'examples/example_notes', ['examples/notes.cfg'], '~50',
     'esc', 1, ''),
    ('no notes file', 'notes', 'examples/example_notes', ['examples/none.cfg'], '~50', 'enter', 2,
     ''),
    ('a program of its own (scripts/web.sh --program docs/examples/hello.c)', 'hello',
     'doc_hello', [], 'down', 'enter', 1, ''),
]

# Looks of the gallery, live: the keys before the look's shot: are pressed on
# the page (held keys stay held while the canvas is compared). A look only
# drawn, never run (label-alignments, text-grey), shows its picture again
# once drawn.
LOOKS = [
    'button-held', 'dialog-enter-held', 'button-toggled-on', 'check-grey', 'list-popup',
    'boxlist-chosen', 'map-cursor-selected', 'progressbar-slider-value-mode', 'request-editing',
    'request-chooser', 'window-menu-open', 'openbox-subfolder', 'horizontallayout-focused',
    'tab-next-page', 'label-alignments', 'text-grey',
]


def desktop_script(keys):
    """The key script of `keys` for the desktop (fast typing is typing)."""
    words = []
    for token in keys.split():
        words.extend(token[5:] if token.startswith('fast:') else [token])
    return ' '.join(words)


def look_keys(output):
    """The keys before shot: that the look page printed."""
    quoted = output.split('"')[1]
    return quoted.split('shot:')[0].strip()


class Run:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def case(self, what, check):
        if ONLY and ONLY not in what:
            return
        try:
            problems = check()
        except Exception as error:  # a case that cannot run fails, the rest go on
            problems = ['%s: %s' % (type(error).__name__, error)]
        if problems:
            self.failed += 1
            print('FAIL %s: %s' % (what, '; '.join(problems)))
        else:
            self.passed += 1
            print('ok   %s' % what)


ONLY = None


def main():
    global ONLY
    site, build = sys.argv[1], sys.argv[2]
    ONLY = sys.argv[sys.argv.index('--only') + 1] if '--only' in sys.argv else None
    screenshot = sys.argv[sys.argv.index('--screenshot') + 1] if '--screenshot' in sys.argv else None
    scratch = tempfile.mkdtemp(prefix='padkit-web-')
    server = serve(site)
    driver = None
    try:
        driver = browser(scratch)
        return cases(site, Desktop(build, scratch), server, driver, scratch, screenshot)
    finally:
        if driver:
            driver.quit()
        server.shutdown()
        shutil.rmtree(scratch, ignore_errors=True)


def cases(site, desktop, server, driver, scratch, screenshot):
    page = Page(driver, 'http://127.0.0.1:%d/' % server.server_address[1])
    run = Run()
    first_frames = {}

    def compare(expected, what):
        if not expected:
            # The program ended before it read a key: no picture to show.
            painted = driver.execute_script('return window.padkitFirstFrame') is not None
            return ['the page painted a picture the desktop never showed'] if painted else []
        wrong = differences(expected, page.canvas())
        return ['%d pixels differ from the desktop %s' % (wrong, what)] if wrong else []

    # 1. The programs' runs.
    for what, name, program, arguments, keys, after, status, printed in PROGRAMS:
        def check():
            expected = desktop.picture(program, arguments, desktop_script(keys), after)
            desktop_status, desktop_output, desktop_errors = desktop.run(
                program, arguments, desktop_script(keys + ' ' + after))
            page.open(name + '.html', {'args': ' '.join(arguments)})
            first_frames.setdefault(name, driver.execute_script('return window.padkitFirstFrame'))
            page.keys(keys)
            problems = compare(expected, 'picture')
            if screenshot and what.startswith('demo: into pics'):
                driver.save_screenshot(screenshot)
            page.keys(after)
            ended, output = page.ended()
            if (ended, desktop_status) != (status, status):
                problems.append('status %s on the page, %s on the desktop, not %s' %
                                (ended, desktop_status, status))
            if printed is not None and (output, desktop_output) != (printed, printed):
                problems.append('printed %r on the page, %r on the desktop' % (output, desktop_output))
            return problems + page.errors(desktop_errors)
        run.case(what, check)

    # 2. Looks of the gallery, live.
    for look in LOOKS:
        def check():
            page.open('look.html', {'args': look})
            first_frames.setdefault('look', driver.execute_script('return window.padkitFirstFrame'))
            keys = look_keys(driver.execute_script('return window.padkitOutput'))
            page.keys(keys)
            reference = read_png(os.path.join(SOURCE, 'docs/gallery', look + '.png'))[2]
            problems = compare(reference, 'gallery picture')
            # Held keys are let go; the screen then ends on Esc taps.
            for token in keys.split():
                if token.startswith('+'):
                    page.keys('-' + token[1:])
            return problems + page.errors()
        run.case('look ' + look, check)

    # 3. The page losing the focus with a key held (its key-up goes to
    # another tab): the key is let go, and the button held down shows
    # released again, as in the look button-focused.
    def focus():
        page.open('look.html', {'args': 'button-held'})
        page.keys('+click')
        problems = compare(read_png(os.path.join(SOURCE, 'docs/gallery/button-held.png'))[2],
                           'picture of the key held')
        page.lose_focus()
        page.settle()
        problems += compare(read_png(os.path.join(SOURCE, 'docs/gallery/button-focused.png'))[2],
                            'picture of the key let go')
        ActionChains(driver).key_up(Keys.INSERT).perform()
        return problems + page.errors()
    run.case('the page loses the focus with a key held', focus)

    # 4. The on-screen keypad, pressed by pointer as on a touch screen.
    def buttons():
        page.open('look.html', {'args': 'button-toggled-on'})
        for key in ('down', 'click'):
            button = driver.find_element('css selector', '#keypad button[data-key="%s"]' % key)
            ActionChains(driver).click_and_hold(button).pause(PRESS_SECONDS).release() \
                .pause(AFTER_SECONDS).perform()
        page.settle()
        return compare(read_png(os.path.join(SOURCE, 'docs/gallery/button-toggled-on.png'))[2],
                       'gallery picture') + page.errors()
    run.case("the on-screen keypad's buttons", buttons)

    # 5. The hardware chosen in the address: the grey-scale handheld with its
    # keypad of arrow keys, as PADKIT_HW=grey on the desktop.
    def grey():
        keys = 'right down'
        expected = desktop.picture('padkit-demo', ['demo/documents'], keys, 'esc', 'grey')
        page.open('demo.html', {'args': 'demo/documents', 'hw': 'grey'})
        page.keys(keys)
        return compare(expected, 'picture on the grey hardware') + page.errors()
    run.case('the grey hardware chosen by ?hw=grey', grey)

    # 6. A key script instead of the keyboard, its shots kept by name.
    def scripted():
        keys = 'right down right down right'
        expected = desktop.picture('padkit-demo', ['demo/documents'], keys, 'enter esc')
        page.open('demo.html', {'args': 'demo/documents', 'keys': keys + ' shot:pics enter esc'})
        ended, output = page.ended()
        shot = driver.execute_script('return window.padkitShots')
        problems = []
        if 'pics' not in shot:
            return ['no shot "pics" among %s' % sorted(shot)]
        png = os.path.join(scratch, 'pics.png')
        with open(png, 'wb') as out:
            out.write(base64.b64decode(shot['pics'].split(',', 1)[1]))
        width, height, rgb = read_png(png)
        if (width, height) != (WIDTH, HEIGHT):
            problems.append('the shot is %d x %d' % (width, height))
        wrong = differences(expected, rgb)
        if wrong:
            problems.append('%d pixels of the shot differ from the desktop' % wrong)
        if (ended, output) != (1, 'demo/documents/pics/sunset.bmp.tns\n'):
            problems.append('ended with %s, printed %r' % (ended, output))
        return problems + page.errors()
    run.case('a key script given as ?keys= with a shot', scripted)

    sizes = []
    for name in sorted(first_frames):
        wasm = os.path.getsize(os.path.join(site, name + '.wasm'))
        js = os.path.getsize(os.path.join(site, name + '.js'))
        sizes.append('%s.html %d KiB (wasm %d + JS %d), first frame %.0f ms' %
                     (name, (wasm + js) // 1024, wasm // 1024, js // 1024, first_frames[name]))
        if wasm >= 1024 * 1024:
            run.failed += 1
            print('FAIL %s.wasm is %d bytes, over 1 MB' % (name, wasm))
    print('pages: ' + '; '.join(sizes))
    print('%d passed, %d failed' % (run.passed, run.failed))
    return 1 if run.failed else 0


if __name__ == '__main__':
    sys.exit(main())
