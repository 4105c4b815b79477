// Task 17's address fragments: a table of two rows and seven columns, the
// letters А to Ж above and under each letter one fragment of a file's
// address on a web server.
#pragma once

#include "assets/art.h"

#include <QChar>
#include <QString>

#include <array>

namespace art::form11 {

// The file and the server that the task names; the fragments below are cut
// from exactly these.
inline const QString Scheme = QStringLiteral("http");
inline const QString ServerName = QStringLiteral("primer");
inline const QString TopLevelDomain = QStringLiteral(".net");
inline const QString FileName = QStringLiteral("spisok");
inline const QString Extension = QStringLiteral(".txt");

struct Fragment {
    QChar letter;
    QString text;
};

// In the picture's column order.
inline const std::array<Fragment, 7> addressFragments = {{
    {u'А', QStringLiteral("/")},
    {u'Б', Scheme},
    {u'В', QStringLiteral("://")},
    {u'Г', Extension},
    {u'Д', TopLevelDomain},
    {u'Е', ServerName},
    {u'Ж', FileName},
}};

} // namespace art::form11

namespace art {
extern const Picture Form11Picture2; // 414 × 69
} // namespace art
