#pragma once

// A serial device for the tests of the screens' readers: a pseudo-terminal pair whose
// slave side the screen opens as its port while the test plays the reader on the master
// side, and a bounded wait that runs the event loop until the screen has taken what was
// written. Nothing sleeps.

#include <pty.h>
#include <unistd.h>

#include <cstddef>
#include <functional>

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QString>
#include <QTimer>

namespace testsupport {

// Runs the event loop until `condicao` holds, at most five seconds; false when it never did.
inline bool espera(const std::function<bool()>& condicao) {
    QTimer limite;
    limite.setSingleShot(true);
    limite.start(5000);
    while (!condicao()) {
        if (!limite.isActive()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

class ParTerminal {
public:
    ParTerminal() {
        char nome[256] = {};
        if (openpty(&mestre_, &escravo_, nome, nullptr, nullptr) == 0) caminho_ = QString::fromLocal8Bit(nome);
    }
    ~ParTerminal() {
        if (mestre_ >= 0) ::close(mestre_);
        if (escravo_ >= 0) ::close(escravo_);
    }
    ParTerminal(const ParTerminal&) = delete;
    ParTerminal& operator=(const ParTerminal&) = delete;
    // The slave side's device path, empty when no pair could be made.
    QString Caminho() const { return caminho_; }
    bool Escreve(const QByteArray& dados) const { return ::write(mestre_, dados.constData(), std::size_t(dados.size())) == dados.size(); }

private:
    int mestre_ = -1;
    int escravo_ = -1;
    QString caminho_;
};

}  // namespace testsupport
