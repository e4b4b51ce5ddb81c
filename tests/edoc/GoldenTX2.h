#pragma once

// A TX2 text compared byte for byte with its golden file under tests/edoc/tx2 (lines
// joined by CR LF, a final CR LF); a differing text is written to tx2-atual/ of the
// test's folder, to be read or taken as the new golden.

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

inline void comparaGoldenTX2(const QStringList& TX2, const char* nome) {
    QFile f(QStringLiteral(ORBEX_SOURCE_DIR "/tests/edoc/tx2/") + QString::fromLatin1(nome));
    const QByteArray esperado = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    const QByteArray atual = (TX2.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
    EXPECT_EQ(atual.toStdString(), esperado.toStdString()) << nome;
    if (atual != esperado) {
        QDir().mkpath(QStringLiteral("tx2-atual"));
        QFile saida(QStringLiteral("tx2-atual/") + QString::fromLatin1(nome));
        if (saida.open(QIODevice::WriteOnly)) saida.write(atual);
    }
}
