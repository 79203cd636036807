#include "ui/Screen.h"

#include "core/Literals.h"

Screen::Screen(QUrl view, QObject* parent)
    : QObject(parent)
    , m_view(std::move(view))
{
}

Screen::~Screen()
{
    emit retired();
}

QUrl Screen::ViewAt(QStringView path)
{
    // A module's views lie side by side in its resources, whatever folder they come from.
    QString module = path.left(path.indexOf(u'/')).toString();
    module[0] = module[0].toUpper();
    return QUrl(u"qrc:/Vuskhold/%1/%2"_s.arg(module, path.mid(path.lastIndexOf(u'/') + 1)));
}

void Screen::Retire()
{
    emit retired();
    for (Screen* child : findChildren<Screen*>())
        emit child->retired();
}
