#include "qt/widget_sheet.h"

#include <QStringList>

#include <algorithm>

namespace quorvel::qt {
namespace {

bool identChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-') ||
           c.unicode() >= 0x80;
}

// The index of the quote that closes the string opening at `i` (escapes skipped), or the end.
qsizetype stringEnd(QStringView s, qsizetype i) {
    const QChar quote = s[i];
    for (++i; i < s.size() && s[i] != quote; ++i)
        if (s[i] == QLatin1Char('\\')) ++i;
    return std::min(i, s.size());
}

bool isQuote(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// The sheet without its comments (strings kept as written).
QString withoutComments(QStringView s) {
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (isQuote(c)) {
            const qsizetype start = i;
            i = stringEnd(s, i);
            out += s.mid(start, i + 1 - start);
        } else if (c == QLatin1Char('/') && i + 1 < s.size() && s[i + 1] == QLatin1Char('*')) {
            const qsizetype end = s.indexOf(u"*/", i + 2);
            i = end < 0 ? s.size() : end + 1;
            out += QLatin1Char(' ');
        } else {
            out += c;
        }
    }
    return out;
}

// Where `what` first occurs in `s` from `from` on, outside strings, brackets and parentheses;
// -1 if nowhere.
qsizetype topLevel(QStringView s, QStringView what, qsizetype from = 0) {
    int depth = 0;
    for (qsizetype i = from; i < s.size(); ++i) {
        const QChar c = s[i];
        if (isQuote(c)) {
            i = stringEnd(s, i);
        } else if (c == QLatin1Char('[') || c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(']') || c == QLatin1Char(')')) {
            depth = std::max(0, depth - 1);
        } else if (depth == 0 && s.mid(i).startsWith(what)) {
            return i;
        }
    }
    return -1;
}

// Whether the last compound selector of `base` may select a QuorvelWidget by its type.
bool mayBeTheWidget(QStringView base) {
    // The last compound starts after the last combinator outside strings and brackets.
    qsizetype start = 0;
    int depth = 0;
    for (qsizetype i = 0; i < base.size(); ++i) {
        const QChar c = base[i];
        if (isQuote(c)) {
            i = stringEnd(base, i);
        } else if (c == QLatin1Char('[') || c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(']') || c == QLatin1Char(')')) {
            depth = std::max(0, depth - 1);
        } else if (depth == 0 && (c.isSpace() || c == QLatin1Char('>') || c == QLatin1Char('+') ||
                                  c == QLatin1Char('~'))) {
            start = i + 1;
        }
    }
    QStringView last = base.mid(std::min(start, base.size()));
    if (last.startsWith(QLatin1Char('.'))) last = last.mid(1); // the class exactly
    qsizetype n = 0;
    while (n < last.size() && identChar(last[n]))
        ++n;
    const QStringView type = last.left(n);
    return type.isEmpty() || last.startsWith(QLatin1Char('*')) || type == u"QuorvelWidget" ||
           type == u"QWidget" || type == u"QObject";
}

// One selector rewritten for the stand-in child, or empty when it selects no item part.
QString rewritten(QStringView selector) {
    selector = selector.trimmed();
    const qsizetype at = topLevel(selector, u"::");
    if (at < 0) return {};
    QStringView base = selector.left(at).trimmed();
    QStringView rest = selector.mid(at + 2);
    qsizetype n = 0;
    while (n < rest.size() && identChar(rest[n]))
        ++n;
    const QStringView part = rest.left(n);
    rest = rest.mid(n);
    if ((part != u"item" && part != u"indicator") || !mayBeTheWidget(base)) return {};
    QString out = base.isEmpty() ? QStringLiteral("*") : base.toString();
    out += QStringLiteral(" > QWidget#") + QLatin1String(kSheetItemName);
    if (part == u"indicator") out += QStringLiteral("::indicator");
    out += rest;
    return out;
}

} // namespace

namespace {

// Calls `rule(selectors, body)` for each rule of `s` (without comments), in order.
template <typename Rule> void forEachRule(QStringView s, Rule rule) {
    qsizetype i = 0;
    while (i < s.size()) {
        const qsizetype open = topLevel(s, u"{", i);
        if (open < 0) break;
        // The block to its matching brace (or the end).
        qsizetype close = open + 1;
        int depth = 1;
        for (; close < s.size() && depth > 0; ++close) {
            const QChar c = s[close];
            if (isQuote(c)) {
                close = stringEnd(s, close);
            } else if (c == QLatin1Char('{')) {
                ++depth;
            } else if (c == QLatin1Char('}')) {
                --depth;
            }
        }
        const QStringView selectors = s.mid(i, open - i);
        // Without its closing brace, the block runs to the end.
        const QStringView body = s.mid(open + 1, close - open - (depth == 0 ? 2 : 1));
        i = close;
        rule(selectors, body);
    }
}

// Calls `one(selector)` for each selector of a comma-separated list.
template <typename One> void forEachSelector(QStringView selectors, One one) {
    for (qsizetype from = 0; from <= selectors.size();) {
        qsizetype comma = topLevel(selectors, u",", from);
        if (comma < 0) comma = selectors.size();
        one(selectors.mid(from, comma - from));
        from = comma + 1;
    }
}

// Whether a selector may select a QuorvelWidget itself or its `::title`.
bool selectsTheGroup(QStringView selector) {
    selector = selector.trimmed();
    if (selector.isEmpty()) return false;
    const qsizetype at = topLevel(selector, u"::");
    if (at < 0) return mayBeTheWidget(selector);
    QStringView rest = selector.mid(at + 2);
    qsizetype n = 0;
    while (n < rest.size() && identChar(rest[n]))
        ++n;
    return rest.left(n) == u"title" && mayBeTheWidget(selector.left(at).trimmed());
}

} // namespace

QString itemSheetRules(QStringView sheet) {
    const QString text = withoutComments(sheet);
    QString out;
    forEachRule(QStringView(text), [&](QStringView selectors, QStringView body) {
        QStringList kept;
        forEachSelector(selectors, [&](QStringView one) {
            const QString r = rewritten(one);
            if (!r.isEmpty()) kept << r;
        });
        if (kept.isEmpty()) return;
        out += kept.join(QStringLiteral(", "));
        out += QStringLiteral(" {");
        out += body;
        out += QStringLiteral("}\n");
    });
    return out;
}

bool sheetMayStyleTheGroup(QStringView sheet, bool own) {
    const QString text = withoutComments(sheet);
    const QStringView s(text);
    // A widget's own sheet of bare declarations is its own rule.
    if (own && topLevel(s, u"{") < 0) return !s.trimmed().isEmpty();
    bool found = false;
    forEachRule(s, [&](QStringView selectors, QStringView) {
        forEachSelector(selectors, [&](QStringView one) { found = found || selectsTheGroup(one); });
    });
    return found;
}

namespace {

// Adds what the declarations of `body` give a group box's frame to `found`.
void readFrameDeclarations(QStringView body, GroupBoxRules& found) {
    qsizetype i = 0;
    while (i < body.size()) {
        qsizetype end = topLevel(body, u";", i);
        if (end < 0) end = body.size();
        const QStringView d = body.mid(i, end - i).trimmed();
        i = end + 1;
        const qsizetype colon = topLevel(d, u":");
        if (colon < 0) continue;
        const QString name = d.left(colon).trimmed().toString().toLower();
        if (name.startsWith(u"padding") || name.startsWith(u"margin")) found.box = true;
        // Width, colour and radius alone keep the style's own border.
        static const QStringList borders{
            QStringLiteral("border"),       QStringLiteral("border-style"),
            QStringLiteral("border-image"), QStringLiteral("border-top"),
            QStringLiteral("border-right"), QStringLiteral("border-bottom"),
            QStringLiteral("border-left")};
        if (borders.contains(name) || (name.startsWith(u"border-") && name.endsWith(u"-style")))
            found.border = true;
    }
}

} // namespace

GroupBoxRules sheetGroupBoxRules(QStringView sheet, bool own) {
    const QString text = withoutComments(sheet);
    const QStringView s(text);
    GroupBoxRules found;
    if (own && topLevel(s, u"{") < 0) {
        readFrameDeclarations(s, found);
        return found;
    }
    forEachRule(s, [&](QStringView selectors, QStringView body) {
        bool selects = false;
        forEachSelector(selectors, [&](QStringView one) {
            one = one.trimmed();
            selects =
                selects || (!one.isEmpty() && topLevel(one, u"::") < 0 && mayBeTheWidget(one));
        });
        if (selects) readFrameDeclarations(body, found);
    });
    return found;
}

} // namespace quorvel::qt
