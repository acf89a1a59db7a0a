// The text editor under random keys, against a model of its rules: a lone
// editable text (which edits at once) gets keys that type, erase, move the
// cursor or do nothing, each followed by a probe key (Var, which the editor
// only reports as event 4). At each probe the model, which applied the key
// in between to the text, cursor and rows seen at the previous probe,
// must give the same text and cursor index as the widget; the layout must
// agree with the cursor and fit the text's bound. The run ends (the
// exhausted script taps Esc) and the screen comes back.
#include <SDL/SDL.h>
#include <stdlib.h>
#include <string.h>

#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "padkit.h"
#include "padkit/keyscript.h"

namespace {

constexpr char kMark = '\x15';

// The keys given between probes, with the character each types ('\0' for
// none) or the action the model takes.
enum class Act { kType, kDel, kUp, kDown, kLeft, kRight, kNothing };
struct Key {
    const char *token;
    Act act;
    char typed;
};
const Key kKeys[] = {
    {"a", Act::kType, 'a'},        {"e", Act::kType, 'e'},     {"z", Act::kType, 'z'},
    {"m", Act::kType, 'm'},        {"w", Act::kType, 'w'},     {"shift+a", Act::kType, 'A'},
    {"0", Act::kType, '0'},        {"7", Act::kType, '7'},     {"space", Act::kType, ' '},
    {"space", Act::kType, ' '},    {"return", Act::kType, kMark}, {"del", Act::kDel, 0},
    {"del", Act::kDel, 0},         {"up", Act::kUp, 0},        {"down", Act::kDown, 0},
    {"left", Act::kLeft, 0},       {"left", Act::kLeft, 0},    {"right", Act::kRight, 0},
    {"right", Act::kRight, 0},     {"click", Act::kNothing, 0}, {"tab", Act::kNothing, 0},
};
constexpr unsigned kKeyCount = sizeof kKeys / sizeof kKeys[0];

// What the model knows at a probe: the widget's state, rows as offsets.
struct Row {
    int start, length;
};
struct State {
    std::string text;
    int cursor = 0, cursorRow = 0, cursorColumn = 0, firstRow = 0;
    std::vector<Row> rows;
};

std::vector<const Key *> given;  // the keys between probes, in order
size_t probes = 0;
State last;
int maxChars = 0, visibleRows = 0;

State Read(Widget *widget) {
    const TextArgs *t = static_cast<const TextArgs *>(widget->args);
    State s;
    s.text = t->text;
    s.cursor = t->cursor;
    s.cursorRow = t->cursorRow;
    s.cursorColumn = t->cursorColumn;
    s.firstRow = t->firstRow;
    for (int i = 0; i < t->body.count; ++i)
        s.rows.push_back(Row{static_cast<int>(t->body.rows[i].start - t->text), t->body.rows[i].length});
    // The layout agrees with the cursor and the bound.
    FUZZ_CHECK(t->length == static_cast<int>(s.text.size()));
    FUZZ_CHECK(t->length <= t->maxChars);
    FUZZ_CHECK(s.cursor >= 0 && s.cursor <= t->length);
    if (!s.rows.empty()) {
        const int a = s.firstRow + s.cursorRow;
        FUZZ_CHECK(s.firstRow >= 0 && s.cursorRow >= 0 && s.cursorRow < t->visibleRows);
        FUZZ_CHECK(a < static_cast<int>(s.rows.size()));
        FUZZ_CHECK(s.cursorColumn >= 0 && s.cursorColumn <= s.rows[a].length);
        FUZZ_CHECK(s.rows[a].start + s.cursorColumn == s.cursor);
    }
    return s;
}

bool Joined(const State &s, int k) { return s.rows[k + 1].start == s.rows[k].start + s.rows[k].length; }

// The cursor index after an arrow, by the editor's rules on the rows seen.
int Moved(const State &s, Act act) {
    if (s.rows.empty()) return s.cursor;
    const int count = static_cast<int>(s.rows.size());
    const int a = s.firstRow + s.cursorRow, col = s.cursorColumn;
    int cursor = s.cursor;
    switch (act) {
    case Act::kUp:
        if (a == 0) return 0;
        cursor -= s.rows[a - 1].length + 1;
        if (s.rows[a - 1].length < col) cursor -= col - s.rows[a - 1].length;
        if (Joined(s, a - 1)) cursor += 1;
        return cursor;
    case Act::kDown:
        if (a == count - 1) return cursor + s.rows[a].length - col;
        cursor += s.rows[a].length + 1;
        if (s.rows[a + 1].length < col) cursor -= col - s.rows[a + 1].length;
        if (Joined(s, a)) cursor -= 1;
        return cursor;
    case Act::kLeft:
        if (cursor <= 0) return cursor;
        if (col > 0 || a == 0 || !Joined(s, a - 1)) return cursor - 1;
        return cursor;
    case Act::kRight:
        if (cursor >= static_cast<int>(s.text.size())) return cursor;
        if (col < s.rows[a].length || a + 1 >= count || !Joined(s, a)) return cursor + 1;
        return cursor;
    default: return cursor;
    }
}

// The model: `s` after `key`.
State Apply(State s, const Key &key) {
    const int length = static_cast<int>(s.text.size());
    switch (key.act) {
    case Act::kType: {
        if (length >= maxChars) break;  // a full text only reports the key
        const int at = s.cursor;
        if (key.typed == ' ') {
            if (s.cursorColumn == 0) break;
            if (at > 0 && s.text[at - 1] == ' ') break;
            if (at < length && s.text[at] == ' ') {
                s.cursor = Moved(s, Act::kRight);
                break;
            }
        }
        s.text.insert(s.text.begin() + at, key.typed);
        s.cursor = at + 1;
        break;
    }
    case Act::kDel: {
        if (s.cursor == 0 || s.rows.empty()) break;
        s.text.erase(s.text.begin() + s.cursor - 1);
        const int at = --s.cursor;
        if (at != 0 && (s.text[at - 1] == ' ' || s.text[at - 1] == kMark))
            while (at < static_cast<int>(s.text.size()) && s.text[at] == ' ') s.text.erase(s.text.begin() + at);
        break;
    }
    case Act::kUp:
    case Act::kDown:
    case Act::kLeft:
    case Act::kRight: s.cursor = Moved(s, key.act); break;
    case Act::kNothing: break;
    }
    return s;
}

int Watch(Widget *widget, int event) {
    // Only the probe's own report is a probe: the keys between also send
    // events (a change, Click's action, a full text's key).
    if (event != EVENT_KEY || !K_VAR()) return 1;
    // The layout the editor runs after the report, run first: the state the
    // next key finds.
    TextingProcess(widget);
    const State now = Read(widget);
    if (probes > 0 && probes <= given.size()) {
        State expected = Apply(last, *given[probes - 1]);
        // A text the layout finds no row for (too narrow for a character)
        // has its cursor at the start.
        if (now.rows.empty()) expected.cursor = 0;
        if (now.text != expected.text || now.cursor != expected.cursor) {
            // What a failing input did, for replaying it.
            fprintf(stderr, "key %zu \"%s\" on \"%s\" (cursor %d, row %d + %d, column %d, %zu rows):\n",
                    probes - 1, given[probes - 1]->token, last.text.c_str(), last.cursor, last.firstRow,
                    last.cursorRow, last.cursorColumn, last.rows.size());
            for (const Row &r : last.rows) fprintf(stderr, "  row %d + %d\n", r.start, r.length);
            fprintf(stderr, "gave \"%s\" (cursor %d, %zu rows), expected \"%s\" (cursor %d)\n", now.text.c_str(),
                    now.cursor, now.rows.size(), expected.text.c_str(), expected.cursor);
        }
        FUZZ_CHECK(now.text == expected.text);
        FUZZ_CHECK(now.cursor == expected.cursor);
    }
    ++probes;
    last = now;
    return 1;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz::StartScreens();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::Input in(data, size);
    fuzz::FreshKeypad(in);
    maxChars = 1 + static_cast<int>(in.Below(48));
    visibleRows = 1 + static_cast<int>(in.Below(4));
    // Narrow texts cut long words across rows (rows joined without a
    // separator), where the cursor rules differ.
    const int width = 20 + static_cast<int>(in.Below(141));
    // A first probe before any key, then each key and its probe.
    given.clear();
    probes = 0;
    std::string script = "~50 var";
    for (int i = 0; i < 80 && !in.empty(); ++i) {
        const Key &key = kKeys[in.Below(kKeyCount)];
        given.push_back(&key);
        script += std::string(" ") + key.token + " var";
    }
    if (!wKeys_Script(script.c_str())) abort();

    SDL_Surface *screen = SDL_GetVideoSurface();
    for (int y = 0; y < screen->h; ++y) {
        SDL_Rect row = {0, static_cast<Sint16>(y), static_cast<Uint16>(screen->w), 1};
        SDL_FillRect(screen, &row, SDL_MapRGB(screen->format, 3 * y, 255 - y, y));
    }
    SDL_Surface *before = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
    if (!before) return 0;

    Widget *text = wText("", visibleRows, maxChars);
    if (!text) abort();
    wSetPosition(text, 10, 10, width, 10 * visibleRows + 6);
    wConnect(text, Watch);
    wExecConstruct(text, nullptr);
    // Every probe was seen: no key was lost or taken twice.
    FUZZ_CHECK(probes == given.size() + 1);

    FUZZ_CHECK(memcmp(before->pixels, screen->pixels, static_cast<size_t>(screen->pitch) * screen->h) == 0);
    SDL_FreeSurface(before);
    return 0;
}
