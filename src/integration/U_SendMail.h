#pragma once

// The module's mail library: sends one message with one attachment through the
// company's SMTP server, and keeps a remembered mailbox password enciphered.
//
// The password is sealed with libsodium's secretbox (XSalsa20-Poly1305, a fresh
// nonce per value) under the installation's key: 64 hexadecimal digits (32 bytes)
// from the environment variable ORBEX_CHAVE_SENHA_EMAIL or else from the item
// chave_senha_email of the section [seguranca] of the installation's configuration
// file. There is no key in the code: without a configured key nothing can be
// remembered.

#include <QString>

struct TEnvioEmail {
    QString hostSmtp;
    int portaSmtp = 0;
    QString usuario;  // the mailbox's login (the buyer's address)
    QString senha;
    QString remetente;
    QString destinatario;
    QString assunto;
    QString arquivo;  // the file to attach, sent under its own file name
    QString corpo;
    bool autenticacao = false;  // the server requires a login
    bool ssl = false;           // the server is marked secure
    QString tipoConteudo = QStringLiteral("text/plain");
};

// Sends the message: 1 when the server took it; -1 when an address, the subject or
// the attachment was refused before connecting (the mail cannot carry it whole); 0
// for any other failure. The reason (in Portuguese, never the password) goes to
// `motivo`. A login always goes over STARTTLS; TLS peers are verified, trusting the
// CA file of ORBEX_CA_FILE when it is set.
int Enviar(const TEnvioEmail& envio, QString* motivo = nullptr);

// Whether the installation has a valid key for remembered passwords.
bool ChaveSenhaEmailConfigurada();
// The stored form of a password (base64 of nonce and sealed box); throws
// std::runtime_error without a valid key.
QString Encrypt(const QString& senha);
// The password back from its stored form; empty for an empty value, without a key,
// or when the value was not sealed under this key (changed or foreign).
QString Decrypt(const QString& guardada);
