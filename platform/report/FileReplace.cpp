/*
 * Puts a finished file in the place of another by renaming within one folder. copyOver prepares
 * the temporary copy there and leaves the last step, with its cleanup, to replaceFile.
 */
#include "platform/report/FileReplace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/report/ReportError.h"

namespace report::detail {

void replaceFile(const QString& written, const QString& target) {
    // rename(2) replaces an existing target atomically; removing it first would lose
    // the old file whenever the rename then failed.
    if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(target).constData()) == 0) return;
    // Read before the removal below, which may overwrite errno.
    const QString reason = QString::fromLocal8Bit(std::strerror(errno));
    QFile::remove(written);
    throw EReportError(QStringLiteral("Não foi possível substituir o arquivo \"%1\": %2. Verifique se a pasta permite "
                                      "gravar e se o arquivo não está aberto em outro programa.")
                           .arg(target, reason));
}

void copyOver(const QString& source, const QString& target) {
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        throw EReportError(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2").arg(source, input.errorString()));
    // The copy sits in the target's folder because a rename cannot cross file systems.
    QTemporaryFile copy(QFileInfo(target).absoluteDir().filePath(QStringLiteral(".copia-XXXXXX")));
    if (!copy.open())
        throw EReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(target, copy.errorString()));
    if (copy.write(input.readAll()) < 0 || !copy.flush())
        throw EReportError(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(target, copy.errorString()));
    copy.close();
    // Until here a throw deletes the temporary file by itself; from here replaceFile either
    // renames it or removes it, so no copy is left behind.
    copy.setAutoRemove(false);
    replaceFile(copy.fileName(), target);
}

}  // namespace report::detail
