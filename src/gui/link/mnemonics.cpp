/*
 * Marks each caption's first letter that is still unused in the window as its access key, after
 * doubling any "&" already in the text.
 */
#include "gui/link/mnemonics.h"

namespace veltro {

QString Mnemonics::operator()(const QString& caption) {
    QString marked = caption;
    marked.replace('&', "&&");
    for (qsizetype i = 0; i < marked.size(); ++i) {
        // Letters are compared in lower case. For example, after "Open", the caption "Options"
        // gets "O&ptions". When every letter is taken, the caption comes back with no mark.
        const QChar letter = marked[i].toLower();
        if (!letter.isLetter() || used_.contains(letter))
            continue;
        used_.insert(letter);
        marked.insert(i, '&');
        break;
    }
    return marked;
}

}  // namespace veltro
