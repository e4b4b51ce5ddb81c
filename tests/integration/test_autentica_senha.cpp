// The e-mail password prompt driven headless through its buttons, and the sealing of
// a remembered password under the installation's key (and without one).

#include <QLineEdit>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include "platform/ui/Dialogs.h"
#include "src/integration/U_AutenticaSenha.h"
#include "src/integration/U_SendMail.h"

namespace {

// Sixty-four hex digits, 32 bytes. kOutraChave has the same length and form, so a text that does
// not open under it is refused for the key's value and not for its shape.
const char* kChave = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
const char* kOutraChave = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";

// The prompt as the caller leaves it, then shown; `acao` works the shown dialog.
struct Resultado {
    bool autenticou;
    QString senha;
    QStringList mensagens;
    bool aberto;  // still visible after `acao`
};

// Takes one prompt from creation to Free and hands back copies, so the tests never touch the freed
// form. `acao` runs inside the modal handler, while the dialog is shown.
Resultado mostra(const std::function<void(TF_AutenticaSenha&)>& acao) {
    ui::ScriptedSeam seam;
    auto* prompt = ui::Create<TF_AutenticaSenha>(nullptr);
    prompt->edtEmail->SetText(QStringLiteral("compras@frigorifico.com.br"));
    // Cleared before showing, so a true read afterwards was set by the dialog itself.
    prompt->Autenticou = false;
    Resultado r{};
    seam.OnShowModal([&](QWidget& janela) {
        auto& p = dynamic_cast<TF_AutenticaSenha&>(janela);
        acao(p);
        // Visibility has to be read here, inside the handler; after ShowModal returns it would no
        // longer tell whether `acao` closed the dialog.
        r.aberto = p.isVisible();
        // The handler brings no result of its own; the outcome is read from Autenticou.
        return static_cast<int>(ui::mrNone);
    });
    prompt->ShowModal();
    r.autenticou = prompt->Autenticou;
    r.senha = prompt->edtSenha->Text();
    r.mensagens = seam.Texts();
    prompt->Free();
    return r;
}

TEST(AutenticaSenha, ConfirmaSoComSenhaNaoVaziaDevolvidaSemAparar) {
    struct Caso {
        const char* nome;
        const char* digitada;
        bool autenticou;
        // The opposite of `autenticou` in these rows; it decides both the expected message and
        // whether the dialog stays open.
        bool recusada;
    } casos[] = {
        {"senha", "S3nh@", true, false},
        {"com espacos em volta", "  S3nh@ ", true, false},
        {"so espacos", "   ", false, true},
        {"vazia", "", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Resultado r = mostra([&](TF_AutenticaSenha& p) {
            p.edtSenha->SetText(QString::fromUtf8(c.digitada));
            p.B_Confirma->Click();
        });
        EXPECT_EQ(r.autenticou, c.autenticou);
        // The text comes back exactly as typed in both outcomes: "  S3nh@ " keeps its three
        // spaces, while "   " is refused but stays in the field. The blank check must not write a
        // trimmed value back.
        EXPECT_EQ(r.senha, QString::fromUtf8(c.digitada));
        // A refused password keeps the dialog open for another try.
        EXPECT_EQ(r.aberto, c.recusada);
        EXPECT_EQ(r.mensagens, c.recusada ? QStringList{QStringLiteral("Informe a senha e confirme!")} : QStringList{});
    }
}

TEST(AutenticaSenha, CancelarOuFecharDeixamSemAutenticar) {
    const Resultado cancelado = mostra([](TF_AutenticaSenha& p) {
        // A valid password is typed first, so the missing authentication is due to the way out and
        // not to an empty field.
        p.edtSenha->SetText(QStringLiteral("S3nh@"));
        p.B_Sair->Click();
    });
    EXPECT_FALSE(cancelado.autenticou);
    EXPECT_FALSE(cancelado.aberto);
    const Resultado fechado = mostra([](TF_AutenticaSenha& p) {
        p.edtSenha->SetText(QStringLiteral("S3nh@"));
        p.Close();
    });
    EXPECT_FALSE(fechado.autenticou);
}

TEST(AutenticaSenha, ComoAJanelaSeApresenta) {
    mostra([](TF_AutenticaSenha& p) {
        EXPECT_EQ(p.Caption(), QStringLiteral("Autenticação da Senha de Email"));
        EXPECT_FALSE(p.edtEmail->Enabled());
        EXPECT_FALSE(p.edtEmail->TabStop());
        EXPECT_EQ(p.edtSenha->echoMode(), QLineEdit::Password);
        EXPECT_EQ(p.cbGravaSenha->Caption(), QStringLiteral("Lembrar Senha"));
        EXPECT_EQ(p.B_Sair->Caption(), QStringLiteral("C&ancelar"));
        EXPECT_EQ(p.B_Sair->Hint(), QStringLiteral("Fechar a tela cancelando o processo"));
        EXPECT_EQ(p.B_Confirma->Caption(), QStringLiteral("&Confirmar"));
        EXPECT_EQ(p.B_Confirma->Hint(), QStringLiteral("Confirmar a Senha"));
        EXPECT_EQ(p.B_Sair->Left(), 70);
        // Compares the two positions rather than fixed numbers: Tab must reach the password before
        // the check box.
        EXPECT_LT(p.edtSenha->TabOrder(), p.cbGravaSenha->TabOrder());
    });
}

class SenhaGuardada : public ::testing::Test {
protected:
    void SetUp() override {
        // No configuration file of the machine's user gets in the way.
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        qputenv("ORBEX_CHAVE_SENHA_EMAIL", kChave);
    }
    // The environment belongs to the whole process, so both variables are removed or they would
    // reach later tests.
    void TearDown() override {
        qunsetenv("ORBEX_CHAVE_SENHA_EMAIL");
        qunsetenv("XDG_CONFIG_HOME");
    }
    // A member, so each test gets its own empty folder, which already exists when SetUp reads its
    // path.
    QTemporaryDir config;
};

TEST_F(SenhaGuardada, SeladaVoltaSoComAMesmaChave) {
    const QString senha = QStringLiteral("Caixa de Compras ção 2026");
    const QString a = Encrypt(senha);
    const QString b = Encrypt(senha);
    EXPECT_NE(a, b);  // a fresh nonce each time
    EXPECT_FALSE(a.contains(QStringLiteral("Caixa")));
    EXPECT_EQ(Decrypt(a), senha);
    EXPECT_EQ(Decrypt(b), senha);
    EXPECT_EQ(Decrypt(QString()), QString());

    // Flips the lowest bit of the last sealed byte and encodes again. The result is still valid
    // Base64 of the same length, so it can be refused only by checking the content.
    QByteArray adulterada = QByteArray::fromBase64(a.toLatin1());
    adulterada[adulterada.size() - 1] = static_cast<char>(adulterada.back() ^ 1);
    // The old plain text "senha123" also happens to be valid Base64, for 6 bytes, and "AAAA"
    // decodes to 3. Neither may come back as a password or raise an error.
    struct Caso {
        const char* nome;
        QString guardada;
    } casos[] = {{"adulterada", QString::fromLatin1(adulterada.toBase64())},
                 {"texto antigo em claro", QStringLiteral("senha123")},
                 {"curta", QStringLiteral("AAAA")}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Decrypt(c.guardada), QString());
    }
    // The key is swapped within the running process and the next Decrypt must already follow it.
    qputenv("ORBEX_CHAVE_SENHA_EMAIL", kOutraChave);
    EXPECT_EQ(Decrypt(a), QString());
}

TEST_F(SenhaGuardada, SemChaveNadaSeGuarda) {
    // Sealed while the fixture's good key is still set, so the empty results below come from the
    // bad keys.
    const QString selada = Encrypt(QStringLiteral("S3nh@"));
    // No key, one of 2 bytes, and one of the right length that starts with two characters that are
    // not hex digits.
    for (const char* chave : {"", "0011", "zz112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"}) {
        SCOPED_TRACE(chave);
        qputenv("ORBEX_CHAVE_SENHA_EMAIL", chave);
        EXPECT_FALSE(ChaveSenhaEmailConfigurada());
        // The two directions fail differently: sealing throws, so a password cannot be stored
        // unsealed unnoticed, while opening just gives an empty text.
        EXPECT_THROW(Encrypt(QStringLiteral("S3nh@")), std::runtime_error);
        EXPECT_EQ(Decrypt(selada), QString());
    }
}

}  // namespace
