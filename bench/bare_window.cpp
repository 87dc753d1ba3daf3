// Copyright 2026 The Agregar y borrar Items authors
//
// SPDX-License-Identifier: MIT

// The window of "Agregar y borrar Items" written straight on Qt 6, as a baseline for the run time:
// the same ten controls at the same places, with the same texts and fonts, and the clock label
// rewritten by a 1 ms timer. No run time: no form description, no counted references, no handler
// frame, no Spanish catalogue, no icon.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <climits>
#include <ctime>

namespace {

QFont font(const char *family, double points, bool bold)
{
    QFont font{QString::fromLatin1(family)};
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QString timeOfDay()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char buffer[64];
    return QString::fromLocal8Bit(buffer, qsizetype(std::strftime(buffer, sizeof buffer, "%X", &local)));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Agregar y borrar Items"));
    window.setFont(font("Liberation Sans", 7.5, false));
    window.setFixedSize(370, 305);

    auto *banner = new QLabel(QStringLiteral("    UNIVERSIDAD  TALVERIA"), &window);
    banner->setGeometry(8, 16, 401, 17);
    banner->setFont(font("DejaVu Sans Condensed", 12, true));
    auto *nameLabel = new QLabel(QStringLiteral("NOMBRE :"), &window);
    nameLabel->setGeometry(24, 64, 65, 17);
    nameLabel->setFont(font("Liberation Sans", 8.25, true));
    auto *name = new QLineEdit(QStringLiteral(" "), &window);
    name->setGeometry(96, 64, 153, 25);
    name->setFont(font("Liberation Sans", 12, true));
    name->setMaxLength(INT_MAX);
    auto *add = new QPushButton(QStringLiteral("Agregar"), &window);
    add->setGeometry(296, 64, 49, 25);
    auto *remove = new QPushButton(QStringLiteral("Eliminar"), &window);
    remove->setGeometry(296, 104, 49, 25);
    auto *quit = new QPushButton(QStringLiteral("Salir"), &window);
    quit->setGeometry(296, 144, 49, 25);
    auto *list = new QListWidget(&window);
    list->setGeometry(24, 104, 225, 147);
    list->setUniformItemSizes(true);
    auto *clockLabel = new QLabel(QStringLiteral("Hora :"), &window);
    clockLabel->setGeometry(8, 280, 33, 17);
    auto *clock = new QLabel(timeOfDay(), &window);
    clock->setGeometry(56, 280, 57, 17);

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, clock, [clock] { clock->setText(timeOfDay()); });
    timer.start(1);

    QObject::connect(add, &QPushButton::clicked, list, [name, list] {
        list->addItem(name->text());
        name->clear();
        name->setFocus();
    });
    QObject::connect(remove, &QPushButton::clicked, list, [list] { delete list->takeItem(list->currentRow()); });
    QObject::connect(quit, &QPushButton::clicked, &application, &QApplication::quit);

    window.show();
    return QApplication::exec();
}
