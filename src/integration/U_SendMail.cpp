/*
 * Two jobs share this code: sending one message with one attachment over SMTP, and turning a
 * mailbox password into storable text and back. The password pair works under an installation key
 * that is read again at each call, so after a key change the values sealed before it decipher to
 * an empty text. Enviar takes the password in clear from its caller and turns exceptions into a
 * return code and a reason.
 */
#include "src/integration/U_SendMail.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

#include <stdexcept>

#include <sodium.h>

#include "platform/net/Smtp.h"

#include "src/frame/U_ORBEX_Texto.h"

namespace {

// The installation's key, or an empty array when none (or a malformed one) is set.
QByteArray sendMailChave() {
    // The variable wins as soon as it holds text: a malformed value there yields no key and does
    // not fall back to the configuration file.
    QString texto = qEnvironmentVariable("ORBEX_CHAVE_SENHA_EMAIL");
    if (texto.isEmpty()) {
        const QSettings settings(ArquivoConfiguracaoInstalacao(), QSettings::IniFormat);
        texto = settings.value(QStringLiteral("seguranca/chave_senha_email")).toString();
    }
    texto = texto.trimmed();
    // Exactly 64 digits pass, which fromHex turns into 32 bytes; 63 digits or a stray letter give
    // an empty array rather than a shortened key.
    static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    if (!hex.match(texto).hasMatch()) return {};
    return QByteArray::fromHex(texto.toLatin1());
}

void sendMailIniciaSodium() {
    // The static runs sodium_init once and keeps its result, so a failure is thrown again at later
    // calls. The library returns 1 when it was already started, hence the test for negative
    // values.
    static const int rc = sodium_init();
    if (rc < 0) throw std::runtime_error("Não foi possível iniciar a biblioteca de criptografia.");
}

}  // namespace

bool ChaveSenhaEmailConfigurada() { return sendMailChave().size() == crypto_secretbox_KEYBYTES; }

QString Encrypt(const QString& senha) {
    sendMailIniciaSodium();
    const QByteArray chave = sendMailChave();
    if (chave.size() != crypto_secretbox_KEYBYTES)
        throw std::runtime_error("A chave das senhas de e-mail não está configurada (ORBEX_CHAVE_SENHA_EMAIL).");
    const QByteArray claro = senha.toUtf8();
    // Layout: 24 bytes of nonce, 16 of authentication tag, then as many bytes as the UTF-8 text
    // has. An 8-letter ASCII password makes 48 bytes, that is 64 base64 characters. Decrypt relies
    // on this order.
    QByteArray saida(static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + claro.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(saida.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(claro.constData()),
                          static_cast<unsigned long long>(claro.size()), nonce,
                          reinterpret_cast<const unsigned char*>(chave.constData()));
    return QString::fromLatin1(saida.toBase64());
}

QString Decrypt(const QString& guardada) {
    if (guardada.isEmpty()) return {};
    sendMailIniciaSodium();
    const QByteArray chave = sendMailChave();
    if (chave.size() != crypto_secretbox_KEYBYTES) return {};
    const auto decodificado = QByteArray::fromBase64Encoding(guardada.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decodificado) return {};
    const QByteArray& caixa = *decodificado;
    // Fewer than 40 bytes cannot hold nonce and tag, and the size computed next would be negative.
    // Exactly 40 bytes is a sealed empty password.
    if (caixa.size() < static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES)) return {};
    QByteArray claro(caixa.size() - static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES), '\0');
    const auto* nonce = reinterpret_cast<const unsigned char*>(caixa.constData());
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(claro.data()), nonce + crypto_secretbox_NONCEBYTES,
                                   static_cast<unsigned long long>(caixa.size()) - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char*>(chave.constData())) != 0)
        return {};
    QString senha = QString::fromUtf8(claro);
    sodium_memzero(claro.data(), static_cast<size_t>(claro.size()));
    return senha;
}

int Enviar(const TEnvioEmail& envio, QString* motivo) {
    try {
        // Opened before the server is set up, so an unreadable attachment ends in 0 without a
        // connection.
        QFile arquivo(envio.arquivo);
        if (!arquivo.open(QIODevice::ReadOnly))
            throw std::runtime_error(QStringLiteral("Não foi possível ler o anexo %1: %2")
                                         .arg(QFileInfo(envio.arquivo).fileName(), arquivo.errorString())
                                         .toStdString());
        net::SmtpServer servidor;
        servidor.host = envio.hostSmtp.trimmed().toStdString();
        servidor.port = envio.portaSmtp;
        servidor.secure = envio.ssl;
        // Without a required login both fields stay empty, even when the caller filled them in.
        if (envio.autenticacao) {
            servidor.user = envio.usuario.toStdString();
            servidor.password = envio.senha.toStdString();
        }
        servidor.caFile = qEnvironmentVariable("ORBEX_CA_FILE").toStdString();
        net::MailMessage mensagem;
        mensagem.from.address = envio.remetente.trimmed().toStdString();
        mensagem.to.push_back({envio.destinatario.trimmed().toStdString(), {}});
        mensagem.subject = envio.assunto.toStdString();
        mensagem.body = envio.corpo.toStdString();
        mensagem.bodyContentType = envio.tipoConteudo.toStdString();
        const QByteArray conteudo = arquivo.readAll();
        mensagem.attachments.push_back({QFileInfo(envio.arquivo).fileName().toStdString(),
                                        envio.arquivo.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ? "application/pdf"
                                                                                                             : "application/octet-stream",
                                        conteudo.toStdString()});
        net::sendMail(servidor, mensagem);
        return 1;
    } catch (const net::MailInputError& e) {
        // This handler stands before the general one so that refused input gives -1 instead of 0.
        if (motivo != nullptr) *motivo = QString::fromUtf8(e.what());
        return -1;
    } catch (const std::exception& e) {
        if (motivo != nullptr) *motivo = QString::fromUtf8(e.what());
        return 0;
    }
}
