// The Qt headers that most of the app's sources read, compiled once for every library of the app.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QEvent>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariantMap>
#include <QWidget>
