#pragma once

// The tests' traceability library (tests/support/SafeTraceFalso.cpp) made the
// installation's for the life of the object: the calls it received, read back as
// bytes, and the reply it gives. The target that uses it depends on safetrace_falso
// and defines ORBEX_SAFETRACE_FALSO as its file.

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace testsupport {

class SafeTraceTeste {
public:
    struct Chamada {
        QByteArray url, xml, usuario, senha;
    };

    SafeTraceTeste() {
        qputenv("ORBEX_SAFETRACE_BIBLIOTECA", QByteArray(ORBEX_SAFETRACE_FALSO));
        qputenv("ORBEX_TESTE_SAFETRACE_REGISTRO", QFile::encodeName(registro()));
        responde("Recebido");
    }
    ~SafeTraceTeste() {
        qunsetenv("ORBEX_SAFETRACE_BIBLIOTECA");
        qunsetenv("ORBEX_TESTE_SAFETRACE_REGISTRO");
        qunsetenv("ORBEX_TESTE_SAFETRACE_RESPOSTA");
    }
    SafeTraceTeste(const SafeTraceTeste&) = delete;
    SafeTraceTeste& operator=(const SafeTraceTeste&) = delete;

    // The reply of the next calls, as bytes (Windows-1252).
    void responde(const QByteArray& resposta) { qputenv("ORBEX_TESTE_SAFETRACE_RESPOSTA", resposta); }
    // Another library path for the next calls (empty: the default of the installation).
    void biblioteca(const QByteArray& caminho) {
        if (caminho.isEmpty())
            qunsetenv("ORBEX_SAFETRACE_BIBLIOTECA");
        else
            qputenv("ORBEX_SAFETRACE_BIBLIOTECA", caminho);
    }

    std::vector<Chamada> chamadas() const {
        std::vector<Chamada> lidas;
        QFile f(registro());
        if (!f.open(QIODevice::ReadOnly)) return lidas;
        const QByteArray todo = f.readAll();
        qsizetype pos = 0;
        const auto texto = [&]() {
            const qsizetype fim = todo.indexOf('\n', pos);
            const qsizetype n = todo.mid(pos, fim - pos).toLongLong();
            QByteArray t = todo.mid(fim + 1, n);
            pos = fim + 1 + n + 1;
            return t;
        };
        while (pos < todo.size()) {
            Chamada c;
            c.url = texto();
            c.xml = texto();
            c.usuario = texto();
            c.senha = texto();
            lidas.push_back(c);
        }
        return lidas;
    }

private:
    QString registro() const { return pasta_.filePath(QStringLiteral("chamadas")); }
    QTemporaryDir pasta_;
};

}  // namespace testsupport
