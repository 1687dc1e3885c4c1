#include "app/Storyboard.h"

#include "app/ExportCommands.h"
#include "app/MyBitmapPS.h"
#include "app/PagePicture.h"
#include "app/PrintCommands.h"
#include "files/TextDecoding.h"
#include "model/Document.h"
#include "model/Kind.h"
#include "model/ObjectList.h"
#include "model/View.h"
#include "tools/ProgramState.h"
#include "ui/FileSelector.h"
#include "ui/MessageBox.h"
#include "ui/Messages.h"
#include "ui/VectorPS.h"
#include "ui/Window.h"
#include "ui/platform/PlatformImage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

constexpr int msgStoryTitle = 263;
constexpr int msgStoryPattern = 264;
constexpr int msgStoryExtension = 265;
constexpr int msgUnknownFormat = 267;
constexpr int msgCaption = 268;
constexpr int msgNothingVisible = 269;

// Pages are A4 at the printer's resolution, laid out as printing lays them.
constexpr int paperResolution = 600;
constexpr double paperWidthInches = 210 / 25.4, paperHeightInches = 297 / 25.4;
constexpr double lineWidthMillimetres = 0.25;
constexpr double captionPoints = 11;
constexpr double commentPoints = pageTextPoints;

// A one-pixel pen on paper, as the printer draws it.
int paperLineWidth() { return std::max(1, int(std::lround(lineWidthMillimetres / 25.4 * paperResolution))); }

bool visible(Object* o) { return !o->isInvisible(); }
bool auxiliary(Object* o) { return (o->kind & KIND_AUXILIARY) != 0; }

// Of the objects a step adds, the one to name: the first visible one that is
// not an auxiliary point, else the first visible one; null when none shows.
Object* namedObject(Object* first, int count) {
    // Remembers the first visible auxiliary point as a fallback while the search goes on for
    // something better.
    Object* shown = nullptr;
    for (Object* o = first; o && count > 0; o = o->next, --count) {
        if (!visible(o)) continue;
        if (!auxiliary(o)) return o;
        if (!shown) shown = o;
    }
    return shown;
}

// Puts the construction's step boundary back however the caller leaves.
class KeepSteps {
public:
    KeepSteps() : kept(doc().objects.steps) {}
    ~KeepSteps() { doc().objects.steps = kept; }
    KeepSteps(const KeepSteps&) = delete;
    KeepSteps& operator=(const KeepSteps&) = delete;

private:
    std::int16_t kept;
};

// Fills the %s places from left to right. Values left over are ignored, and places left over stay
// in the text. "%s/%s: %s" with "3", "12" and "Line g" gives "3/12: Line g".
std::string filledIn(const char* pattern, std::initializer_list<std::string> values) {
    std::string text = pattern;
    std::size_t from = 0;
    for (const std::string& v : values) {
        const std::size_t at = text.find("%s", from);
        if (at == std::string::npos) break;
        text.replace(at, 2, v);
        // The search goes on behind the inserted value, so a "%s" inside an object's name is not
        // taken for a place to fill.
        from = at + v.size();
    }
    return text;
}

// A caption in the picture's top left corner, on the window's colour so that
// grid and lines do not run through it.
void captionInCorner(PS& ps, const std::string& caption) {
    // The box is measured from the text and has the inset on both sides. It has to be drawn after
    // the construction, since it covers what lies beneath it.
    constexpr int inset = 4;
    int w, h;
    ps.textExtent(caption.c_str(), w, h);
    ps.setColor(systemWindowColor);  // no frame around it
    ps.fillRectangle(0, 0, w + 2 * inset, h + 2 * inset, systemWindowColor);
    ps.resetColors();
    ps.text(inset, inset, caption.c_str(), 0, 0);
}

// A picture an earlier series left: a regular file that is a PNG. Anything
// else of that name is no one's picture, and is left alone.
bool isOldPicture(const std::string& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) return false;
    static constexpr char signature[] = "\x89PNG\r\n\x1a\n";
    char start[sizeof signature - 1] = {};
    std::ifstream in(file, std::ios::binary);
    return in.read(start, sizeof start) && std::equal(start, start + sizeof start, signature);
}

// The pictures of an earlier, longer series of the name, behind the new
// series' last, would pass for a part of it: they go.
void removeOlderSeriesTail(const std::string& name, int after) {
    for (int n = after + 1;; ++n) {
        const std::string file = seriesFileName(name, n);
        std::error_code ec;
        if (!isOldPicture(file) || !std::filesystem::remove(file, ec)) return;
    }
}

// Whole or not at all: every picture is written beside its place first, and
// only when all are there do they take their places.
StoryResult writePngSeries(const std::string& name, const std::vector<StoryStep>& list, Window& window) {
    StoryResult r;
    platform::FileGroup series;
    const int total = int(list.size());
    for (int i = 0; i < total; ++i) {
        const std::string file = seriesFileName(name, i + 1);
        std::string bytes;
        doc().objects.steps = std::int16_t(list[i].steps);
        bool drawn;
        {
            MyBitmapPS picture(window, 1);
            drawn = picture.hasDevice();
            if (drawn) {
                doc().objects.drawAll(picture);
                captionInCorner(picture, stepCaption(i + 1, total, *list[i].object));
                drawn = platform::encodeSurfacePng(picture.deviceContext, bytes);
            }
        }
        r.result = drawn ? series.add(file.c_str(), bytes) : platform::SaveResult::WriteFailed;
        if (r.result != platform::SaveResult::Saved) {
            r.failedFile = file;
            return r;
        }
    }
    r.result = series.commit();
    if (r.result != platform::SaveResult::Saved) {
        r.failedFile = seriesFileName(name, 1);
        return r;
    }
    r.files = total;
    removeOlderSeriesTail(name, total);
    return r;
}

// Text from the top of a page, continued over as many pages as it needs.
void textPages(VectorPS& ps, const char* text, int W, int H, int margin) {
    ps.setViewport(0, 0, W, H);
    ps.setDeviceScale(paperLineWidth(), ps.scaleForPoints(commentPoints));
    ps.pixelScale = 1;
    ps.resetColors();
    const char* rest = text;
    for (;;) {
        // The viewport starts at the margin, so the text block itself begins at (0, 0). It is set
        // anew for each page.
        ps.setViewport(margin, margin, W - 2 * margin, H - 2 * margin);
        const char* before = rest;
        // Returns where the text that did not fit begins. At the terminating zero the text is
        // finished and no further page is started.
        rest = ps.textBlock(rest, 0, 0, W - 2 * margin, H - 2 * margin);
        // A whole page that takes no line would be followed by ever more.
        if (!*rest || rest == before) break;
        ps.newPage();
    }
}

void storyPage(VectorPS& ps, const StoryStep& s, const std::string& caption, int W, int H, Window& window) {
    const int lineWidth = paperLineWidth();
    // Room for the caption under the picture, however tall the picture is.
    const int captionRoom = paperResolution / 2;
    const PrintLayout l = printLayout(W, H - captionRoom, std::max<int>(window.width, 1),
                                      std::max<int>(window.height, 1));
    doc().objects.steps = std::int16_t(s.steps);
    ps.setDeviceScale(lineWidth, 0);
    drawOnPage(ps, {l.x, l.y, l.width, l.height}, 0);
    ps.setViewport(0, 0, W, H);
    ps.pixelScale = 1;
    ps.setDeviceScale(lineWidth, ps.scaleForPoints(captionPoints));
    ps.resetColors();
    ps.text(l.x, l.y + l.height + paperResolution / 8, caption.c_str(), 0, 0);
}

StoryResult writePdf(const std::string& name, const std::vector<StoryStep>& list, Window& window) {
    StoryResult r;
    const int W = int(std::lround(paperWidthInches * paperResolution));
    const int H = int(std::lround(paperHeightInches * paperResolution));
    std::string bytes;
    bool drawn = false;
    {
        VectorPS ps(platform::VectorFormat::Pdf, W, H, paperResolution, messageText(1));
        if (ps.isValid()) {
            const int margin = int(ps.width * 0.1);
            const int total = int(list.size());
            for (int i = 0; i < total; ++i) {
                if (i > 0) ps.newPage();
                storyPage(ps, list[i], stepCaption(i + 1, total, *list[i].object), ps.width, ps.height, window);
            }
            if (list.empty()) {
                textPages(ps, messageText(msgNothingVisible), ps.width, ps.height, margin);
            } else if (!doc().objects.comment.empty()) {
                ps.newPage();
                textPages(ps, doc().objects.comment, ps.width, ps.height, margin);
            }
            drawn = ps.endDocument(bytes);
        }
    }
    r.result = drawn ? platform::writeFileAtomically(name.c_str(), bytes) : platform::SaveResult::WriteFailed;
    if (r.result == platform::SaveResult::Saved) r.files = 1;
    else r.failedFile = name;
    return r;
}

FileSelector& storySelector() {
    // Built at the first call and kept for later ones. It starts without a window, so
    // storyboardCommand sets one before each selection.
    static FileSelector selector(nullptr, String(msgStoryPattern), String(msgStoryTitle),
                                 String(msgStoryExtension), true);
    return selector;
}

}  // namespace

std::vector<StoryStep> storySteps() {
    std::vector<StoryStep> list;
    if (!doc().objects.head) return list;
    KeepSteps keep;
    // Step mode's own stepping, so that the pages are exactly its steps.
    doc().objects.steps = 1;
    int before = 0;
    Object* first = doc().objects.head;
    while (doc().objects.steps > before) {
        const int now = doc().objects.steps;
        if (Object* o = namedObject(first, now - before)) list.push_back({now, o});
        for (int i = before; first && i < now; ++i) first = first->next;
        before = now;
        doc().objects.step(1);
    }
    return list;
}

const char* objectKindName(Object& object) { return messageText(object.type->caption); }

// The writers pass the place in the list, not the value of construction.steps: steps 1, 4 and 6
// are captioned as 1, 2 and 3 of 3.
std::string stepCaption(int number, int total, Object& object) {
    const std::string what = std::string(objectKindName(object)) + " " + object.name.c_str();
    return filledIn(messageText(msgCaption), {std::to_string(number), std::to_string(total), what});
}

StoryFormat storyFormatOf(const char* name) {
    if (hasExtension(name, ".pdf")) return StoryFormat::Pdf;
    if (hasExtension(name, ".png")) return StoryFormat::Png;
    return StoryFormat::Unknown;
}

// "proof.PNG" with number 3 gives "proof-03.PNG". Numbers from 100 on simply grow longer.
std::string seriesFileName(const std::string& name, int number) {
    // The extension as it was typed; the number before it.
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    // A dot before the last slash belongs to a folder: "set.v2/proof" has no extension and becomes
    // "set.v2/proof-03.png".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    const std::string stem = hasExtension ? name.substr(0, dot) : name;
    const std::string extension = hasExtension ? name.substr(dot) : ".png";
    char digits[16];
    std::snprintf(digits, sizeof digits, "-%02d", number);
    return stem + digits + extension;
}

StoryResult writeStoryboard(const char* fileName, StoryFormat format, Window& window) {
    // Needed besides the guard inside storySteps, because the writers change the step boundary
    // again for every picture.
    KeepSteps keep;
    const std::vector<StoryStep> list = storySteps();
    StoryResult r;
    if (format == StoryFormat::Png) {
        if (list.empty()) {
            // The result stays Saved, since no write failed; callers must look at empty to learn
            // that there is no file.
            r.empty = true;
            return r;
        }
        r = writePngSeries(fileName, list, window);
    } else if (format == StoryFormat::Pdf) {
        r = writePdf(fileName, list, window);
        // Set after the call, because the writer's result replaces the whole of r.
        r.empty = list.empty();
    } else {
        r.result = platform::SaveResult::WriteFailed;
        r.failedFile = fileName;
    }
    return r;
}

void storyboardCommand() {
    Window* window = doc().view->window;
    if (!window) return;
    FileSelector& selector = storySelector();
    selector.window = window;
    const String name = selector.select();
    if (name.empty()) return;
    const StoryFormat format = storyFormatOf(name);
    if (format == StoryFormat::Unknown) {
        warning(messageWith(msgUnknownFormat, decodeLine(name.c_str()).c_str()).c_str(), String(1), window);
        return;
    }
    const StoryResult r = writeStoryboard(name, format, *window);
    if (r.result != platform::SaveResult::Saved) writeFailedWarning(r.failedFile.c_str());
    else if (r.empty && format == StoryFormat::Png) warning(messageText(msgNothingVisible), String(1), window);
}
