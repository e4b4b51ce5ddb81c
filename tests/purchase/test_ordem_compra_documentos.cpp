// The documents of a purchase order: the order print through the preview, the
// approval attachment stored for the workflow, and the order mailed to the farmer
// through a mail sink on 127.0.0.1 (plain, and with a login over a required
// STARTTLS with a certificate made for the test), with the remembered password.
//
// Scenario map. Orders built per test on company 1 of the demo plant: BOI 20 head of
// 18,50 @ at 310,00 (114.700,00) and VACA 10 head of 15,00 @ at 300,00 (45.000,00),
// 30 head and 159.700,00 in all. The process's temporary folder is a folder of the
// test, so that what the documents leave behind can be seen.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "host/SmtpSink.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "src/forms/U_Preview.h"
#include "src/integration/U_AutenticaSenha.h"
#include "src/integration/U_SendMail.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/purchase/FixtureOrdemCompra.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/OrdemCompraBuilder.h"

namespace {

using testsupport::GravacaoOrdemCompra;
using testsupport::OrdemCompraBuilder;

// Placed in ORBEX_CHAVE_SENHA_EMAIL by the remembered password test alone. SetUp removes that
// variable, so the other tests run without a key.
const char* kChave = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
// SetUp writes this as the company's buyer address; the tests expect it as the sender of the mail,
// as the login, and as the address shown in the password prompt.
const QString kComprador = QStringLiteral("compras@frigorificomodelo.com.br");
// ordem() stores this address on the entity of each order it creates, so it is the recipient
// unless a test changes the entity afterwards.
const QString kPecuarista = QStringLiteral("joao.pecuarista@email.com.br");

// The lines of a PDF's text, blanks collapsed.
QStringList linhasPdf(const QString& arquivo) {
    // Collapsing runs of blanks lets a table row be compared as one string whatever the column
    // spacing: "BOI   20   18,50" becomes "BOI 20 18,50". Blank lines are dropped, and the
    // remaining lines keep the order in which the text was extracted.
    QStringList linhas;
    for (const QString& l : reporttest::pdfText(arquivo).split(QLatin1Char('\n')))
        // pdftotext gives the font's "fi" ligature as one character.
        if (!l.trimmed().isEmpty()) linhas << l.simplified().replace(QChar(0xFB01), QStringLiteral("fi"));
    return linhas;
}

// Overload for a PDF held in memory, such as a mail attachment or a database column. It writes the
// bytes to a file because the text extraction takes a path. The folder is created under the
// watched TMPDIR but is deleted when the function returns, so it does not show up in
// sobrasNaPastaTemporaria(). If the file cannot be opened the list is empty, and the callers'
// contains() checks fail.
QStringList linhasPdf(const QByteArray& pdf) {
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath(QStringLiteral("documento.pdf")));
    if (!arquivo.open(QIODevice::WriteOnly)) return {};
    arquivo.write(pdf);
    arquivo.close();
    return linhasPdf(arquivo.fileName());
}

// The decoded content of the MIME part whose headers start with `cabecalho`.
QByteArray parte(const std::string& mensagem, const std::string& cabecalho) {
    // The search is for literal text, so `cabecalho` must match the header's spelling exactly and,
    // when it spans several headers, their order and line breaks too.
    const auto inicio = mensagem.find(cabecalho);
    // A marker instead of an empty result, so that a missing part is recognisable in the failure
    // output of a text comparison.
    if (inicio == std::string::npos) return "<sem parte>";
    // The blank line that ends the headers is four characters, CR LF CR LF; adding 4 moves to the
    // first character of the body.
    const auto corpo = mensagem.find("\r\n\r\n", inicio) + 4;
    // The body runs up to the line starting with "--", the MIME boundary. Base64 text has no
    // hyphen, so the content cannot end the search early. The line breaks inside the encoded body
    // are harmless, since Qt's default decoding skips characters outside the alphabet.
    const auto fim = mensagem.find("\r\n--", corpo);
    return QByteArray::fromBase64(QByteArray::fromStdString(mensagem.substr(corpo, fim - corpo)));
}

// Fixture shared by the document tests. It adds to the order-saving fixture a private temporary
// folder, a company ready to send mail without login, and helpers that create an order, press the
// send button and read back what the company row and the folder hold.
class DocumentosOrdemCompra : public GravacaoOrdemCompra {
protected:
    // The base fixture is set up first because the update below needs its database. The key and CA
    // variables are cleared so that values from the developer's environment cannot change a
    // result; a test that needs them sets them itself. Approval is switched on and no password is
    // kept, which is the state each test starts from and may override.
    void SetUp() override {
        GravacaoOrdemCompra::SetUp();
        qputenv("TMPDIR", temporaria.path().toLocal8Bit());
        qunsetenv("ORBEX_CHAVE_SENHA_EMAIL");
        qunsetenv("ORBEX_CA_FILE");
        base.exec(QStringLiteral("update orbex_pec.parametros set aprovacao_ordem_compra = 1 where codigo_empresa = 1;"
                                 "update orbex_fis.empresa set e_mail_comprador = '%1', smtp = '127.0.0.1',"
                                 "       utiliza_autenticacao_servidor = 0, gravar_senha_autenticacao = 0, senha_autenticacao = null"
                                 " where codigo_empresa = 1")
                      .arg(kComprador));
    }
    // The environment belongs to the whole process, so the variables set here or in a test are
    // removed before the next test runs.
    void TearDown() override {
        GravacaoOrdemCompra::TearDown();
        qunsetenv("TMPDIR");
        qunsetenv("ORBEX_CHAVE_SENHA_EMAIL");
        qunsetenv("ORBEX_CA_FILE");
    }

    // Creates the standard two-item order and returns its id. `mais` runs after the default items
    // and before cria(), so it can add columns to the row about to be inserted. The item values
    // multiply out as head x arrobas x price: 20 x 18,5 x 310 = 114.700 and 10 x 15 x 300 =
    // 45.000. The farmer's e-mail is written once the order exists, because the entity is looked
    // up through it; a test that wants another address must therefore change it after this call.
    qint64 ordem(const std::function<void(OrdemCompraBuilder&)>& mais = {}) {
        OrdemCompraBuilder b(base);
        b.item(1, 20, 18.5, 310).item(2, 10, 15, 300).observacao(QStringLiteral("Embarque às 6h"));
        if (mais) mais(b);
        const qint64 id = b.cria();
        base.exec(QStringLiteral("update orbex_ven.entidade set e_mail = '%1' where id_entidade = %2")
                      .arg(kPecuarista)
                      .arg(testsupport::entidadeDaOrdem(base, id)));
        return id;
    }
    void servidorDeEmail(int porta, int autenticacao) {
        base.exec(QStringLiteral("update orbex_fis.empresa set porta = %1, utiliza_autenticacao_servidor = %2 where codigo_empresa = 1")
                      .arg(porta)
                      .arg(autenticacao));
    }
    // Hidden entries are listed as well, so a leftover file whose name starts with a dot also
    // fails a test that expects an empty list.
    QStringList sobrasNaPastaTemporaria() const {
        return QDir(temporaria.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // Returns the flag and the password in one string, such as "1|antiga" or "0|<nula>". The
    // coalesce is needed because in SQL a null operand would turn the whole concatenation into
    // null and lose the flag.
    QString senhaGuardada() const {
        return valor(QStringLiteral("select gravar_senha_autenticacao || '|' || coalesce(senha_autenticacao, '<nula>')"
                                    "  from orbex_fis.empresa where codigo_empresa = 1"))
            .toString();
    }
    // Clicks "&Enviar" as the user does; the question is answered Yes.
    void envia() {
        // A sending that is refused or fails may end in EAbort, which is swallowed here so that
        // the test can go on to check the messages and the stored data. Any other exception still
        // reaches the test and fails it.
        try {
            lista->b_enviar->Click();
        } catch (const db::EAbort&) {
        }
    }

    // Created with the fixture object, before SetUp points TMPDIR at it, so it lies in the usual
    // temporary folder and not inside itself. It is deleted with the fixture, after TearDown.
    QTemporaryDir temporaria;
};

// Both cases print the same order; the one difference is a row in the advances table, so a section
// that appears or disappears can be put down to that row.
TEST_F(DocumentosOrdemCompra, ImpressaoDaOrdemNaVisualizacaoComAdiantamentosSoQuandoHa) {
    struct Caso {
        const char* nome;
        bool adiantamento;
    } casos[] = {{"com adiantamento", true}, {"sem adiantamento", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 id = ordem();
        // The advance carries the order's id, so it is inserted after ordem() and before the list
        // is opened on that order.
        if (c.adiantamento)
            base.exec(QStringLiteral("insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado,"
                                     " data, valor, tipo) values (nextval('orbex_pec.sq_adiantamento_compra_gado'), %1,"
                                     " date '2026-03-02', 1500, 'AD')")
                          .arg(id));
        abreLista(id);
        QTemporaryDir pasta;
        const QString pdf = pasta.filePath(QStringLiteral("ordem.pdf"));
        // The handler stands in for the user while the preview is open. The PDF has to be exported
        // here, because after the click returns the report's queries are expected to be closed, as
        // the two checks on Active() confirm.
        seam.OnShowModal([&](QWidget& janela) {
            EXPECT_NE(dynamic_cast<TF_Preview*>(&janela), nullptr);
            report::exportPdf(report::prepareReport(lista->ppReport1), pdf);
            return static_cast<int>(ui::mrNone);
        });
        lista->B_Print->Click();
        EXPECT_FALSE(lista->Q_Relatorio.Active());
        EXPECT_FALSE(lista->Q_RelatorioAdiantamento.Active());
        // `linhas` is for whole-line matches and `texto` for fragments. A total or a table row
        // must match its entire line, so an extra or missing column fails the test.
        const QStringList linhas = linhasPdf(pdf);
        const QString texto = linhas.join(QLatin1Char('\n'));
        for (const QString& esperada :
             {QStringLiteral("Ordem de Compra %1").arg(id),
              QStringLiteral("Espécie do Gado Quantidade Média de Peso Valor Pauta Valor Arroba Valor Item"),
              QStringLiteral("BOI 20 18,50 310,00 114.700,00"), QStringLiteral("VACA 10 15,00 300,00 45.000,00"),
              QStringLiteral("Totais 30 159.700,00"), QStringLiteral("Observações Gerais Observações Recebimento"),
              QStringLiteral("Embarque às 6h")})
            EXPECT_TRUE(linhas.contains(esperada)) << esperada.toStdString() << "\n" << texto.toStdString();
        // Looked for as a fragment, so the check holds even if other text shares the line.
        EXPECT_TRUE(texto.contains(QStringLiteral("CNPJ/CPF: 123.456.789-09"))) << texto.toStdString();
        // Comparing with the case's flag covers both directions: the heading, the total and the
        // dated row must be there with an advance and absent without one. The date 2026-03-02 is
        // expected as 02/03/2026 and the value 1500 as 1.500,00.
        EXPECT_EQ(linhas.contains(QStringLiteral("Adiantamentos")), c.adiantamento) << texto.toStdString();
        EXPECT_EQ(linhas.contains(QStringLiteral("Total Adiantamento 1.500,00")), c.adiantamento) << texto.toStdString();
        EXPECT_EQ(texto.contains(QStringLiteral("02/03/2026 AD")), c.adiantamento) << texto.toStdString();
        // Each round opens its own list form. The fixture's pointer is cleared after Free() so
        // that it does not keep pointing at a released form.
        lista->Free();
        lista = nullptr;
    }
}

// The price table covers species 1 alone, with base value 300 and margin 10. The BOI row is
// therefore expected to end in "300,00 10,00", while the VACA row stops after the item value.
TEST_F(DocumentosOrdemCompra, AnexoDeAprovacaoUmPorOrdemComJustificativaSoQuandoHa) {
    base.exec(QStringLiteral("insert into orbex_pec.preco_originacao (id_preco_originacao, codigo_empresa, descricao, vigencia_inicial,"
                             " vigencia_final) values (27690, 1, 'Tabela do teste', date '2026-01-01', date '2027-12-31');"
                             "insert into orbex_pec.preco_originacao_item (id_preco_originacao_item, id_preco_originacao, id_especie_gado,"
                             " valor_base, valor_margem_negociacao) values (27691, 27690, 1, 300, 10)"));
    // A null `justificativa` leaves the column out of the insert. Both orders have the same
    // prices, so it is the stored text, not a comparison with the table, that decides whether the
    // section is expected.
    struct Caso {
        const char* nome;
        const char* justificativa;
    } casos[] = {{"justificada", "Preço da região subiu"}, {"sem justificativa", nullptr}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The order is linked to the price table through this column; it must match the id
        // inserted above.
        const qint64 id = ordem([&](OrdemCompraBuilder& b) {
            b.coluna(QStringLiteral("id_preco_originacao"), 27690);
            if (c.justificativa != nullptr) b.coluna(QStringLiteral("justificativa_acima_tabela"), QString::fromUtf8(c.justificativa));
        });
        abreLista(id);
        // Closing the same order twice leaves one attachment.
        lista->gerarAnexoParaAprovacao();
        lista->gerarAnexoParaAprovacao();
        // Count and name are read in one go: "1|OC_MATERIA_PRIMA" followed by the order's id.
        // min() is there because a plain column cannot stand beside count(*) without grouping.
        // With no attachment min() is null, the whole expression is null, and the comparison fails
        // as it should.
        EXPECT_EQ(valor(QStringLiteral("select count(*) || '|' || min(nome_anexo) from orbex_ger.workflow_anexo"
                                       " where id_tabela_base = 8 and chave = '%1'")
                            .arg(id))
                      .toString(),
                  QStringLiteral("1|OC_MATERIA_PRIMA%1").arg(id));
        // The binary column travels as base64 text. PostgreSQL breaks that text into lines, which
        // Qt's decoder skips.
        const QStringList linhas = linhasPdf(QByteArray::fromBase64(
            valor(QStringLiteral("select encode(anexo, 'base64') from orbex_ger.workflow_anexo where chave = '%1'").arg(id))
                .toString()
                .toLatin1()));
        const QString texto = linhas.join(QLatin1Char('\n'));
        for (const QString& esperada :
             {QStringLiteral("Ordem de Compra Nº %1").arg(id),
              QStringLiteral("Espécie Quantidade Média de Peso Valor Unitário Valor Item Valor Tabela Tolerância"),
              QStringLiteral("BOI 20 18,50 310,00 114.700,00 300,00 10,00"), QStringLiteral("VACA 10 15,00 300,00 45.000,00"),
              QStringLiteral("Totais 30 159.700,00")})
            EXPECT_TRUE(linhas.contains(esperada)) << esperada.toStdString() << "\n" << texto.toStdString();
        const bool justificada = c.justificativa != nullptr;
        // The heading and the text are checked separately, so a heading printed over no text, or
        // the reverse, is caught.
        EXPECT_EQ(linhas.contains(QStringLiteral("Justificativa Negociação Acima da Tolerância da Tabela de Preços")), justificada)
            << texto.toStdString();
        EXPECT_EQ(linhas.contains(QStringLiteral("Preço da região subiu")), justificada) << texto.toStdString();
        lista->Free();
        lista = nullptr;
    }
    // Checked after both rounds, four generations in all, so a working file left by any of them
    // would be seen.
    EXPECT_EQ(sobrasNaPastaTemporaria(), QStringList());
}

TEST_F(DocumentosOrdemCompra, EmpresaSemAprovacaoNaoGuardaAnexo) {
    // Undoes the setting made in SetUp for this company. The call below must then return without
    // storing a row and without leaving a file.
    base.exec(QStringLiteral("update orbex_pec.parametros set aprovacao_ordem_compra = 0 where codigo_empresa = 1"));
    const qint64 id = ordem();
    abreLista(id);
    lista->gerarAnexoParaAprovacao();
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_ger.workflow_anexo where chave = '%1'").arg(id)).toLongLong(), 0);
    EXPECT_EQ(sobrasNaPastaTemporaria(), QStringList());
}

TEST_F(DocumentosOrdemCompra, EmailSemAutenticacaoChegaAoPecuaristaComOPdfEApagaASenha) {
    // A password kept from an earlier authenticated sending is cleared by this one.
    base.exec(QStringLiteral("update orbex_fis.empresa set gravar_senha_autenticacao = 1, senha_autenticacao = 'antiga'"
                             " where codigo_empresa = 1"));
    // A sink with default options: no certificate and no expected user. It has to be running
    // before servidorDeEmail() is called, since its port is what gets written to the company.
    smtpsink::SmtpSink sink({});
    servidorDeEmail(sink.port(), 0);
    const qint64 id = ordem();
    abreLista(id);
    envia();
    // Fatal, because the lines below read messages[0].
    ASSERT_FALSE(seam.messages.empty());
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Deseja enviar a Ordem de Compra %1 por e-mail ao Fornecedor?").arg(id));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Atenção"));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
    // The question is the sole message, so a successful sending is silent. The texts are printed
    // on failure to show what else came up.
    EXPECT_EQ(seam.messages.size(), 1u) << seam.Texts().join(QLatin1Char('\n')).toStdString();
    const auto mails = sink.mails();
    ASSERT_EQ(mails.size(), 1u);
    const smtpsink::ReceivedMail& m = mails[0];
    EXPECT_EQ(QString::fromStdString(m.from), kComprador);
    EXPECT_EQ(m.to, std::vector<std::string>{kPecuarista.toStdString()});
    // An empty user shows that no login took place, as the company has authentication off.
    EXPECT_EQ(m.user, "");
    // "Referente à Ordem de Compra " and the number, as one encoded word.
    const auto assunto = m.data.find("\r\nSubject: =?UTF-8?B?");
    ASSERT_NE(assunto, std::string::npos);
    // 21 is the length of the searched text: 2 for CR LF, 9 for "Subject: " and 10 for
    // "=?UTF-8?B?". The encoded text starts there and ends at "?=", so the substring's length is
    // fimAssunto minus that same start.
    const auto fimAssunto = m.data.find("?=", assunto + 21);
    EXPECT_EQ(QString::fromUtf8(QByteArray::fromBase64(QByteArray::fromStdString(m.data.substr(assunto + 21, fimAssunto - assunto - 21)))),
              QStringLiteral("Referente à Ordem de Compra %1").arg(id));
    EXPECT_EQ(QString::fromUtf8(parte(m.data, "Content-Type: text/plain; charset=UTF-8")),
              QStringLiteral("Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF anexado referente a Ordem de Compra %1")
                  .arg(id));
    // Both header lines are part of the search text, so the type, the file name and the attachment
    // disposition are verified together. If any differs, parte() returns its marker and no order
    // title is found in the PDF check.
    const QByteArray pdf = parte(m.data, "Content-Type: application/pdf; name=\"ORDEM_COMPRA.PDF\"\r\n"
                                         "Content-Disposition: attachment; filename=\"ORDEM_COMPRA.PDF\"");
    EXPECT_TRUE(linhasPdf(pdf).contains(QStringLiteral("Ordem de Compra %1").arg(id)));
    // The earlier password 'antiga' was stored with the flag at 1; a completed sending without
    // login resets both.
    EXPECT_EQ(senhaGuardada(), QStringLiteral("0|<nula>"));
    EXPECT_EQ(sobrasNaPastaTemporaria(), QStringList());
}

// The three rounds run on one order and one open list, and each depends on what the previous one
// left in the company row: stored, then cleared, then still empty. They cannot be reordered or run
// alone.
TEST_F(DocumentosOrdemCompra, SenhaLembradaVemPreenchidaEDesmarcadaEApagada) {
    const testsupport::TestCertificatePem certificado = testsupport::makeTestCertificate();
    // Outside the watched temporary folder.
    QTemporaryDir pastaCa(QDir::currentPath() + QStringLiteral("/ca-XXXXXX"));
    const QString ca = pastaCa.filePath(QStringLiteral("ca.pem"));
    {
        // The inner block closes the file before its path is handed over, so the certificate is
        // completely written when the connection reads it.
        QFile arquivo(ca);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(QByteArray::fromStdString(certificado.certificate));
    }
    // The test certificate is in no system store, so the client is pointed at this file. This and
    // the key are set before the first prompt opens.
    qputenv("ORBEX_CA_FILE", ca.toLocal8Bit());
    qputenv("ORBEX_CHAVE_SENHA_EMAIL", kChave);
    const QString senha = QStringLiteral("Caixa de Compras 2026");
    smtpsink::SmtpSink::Options opcoes;
    // Giving the sink a certificate and its key lets it offer STARTTLS; the user and password are
    // the login it expects.
    opcoes.certificatePem = certificado.certificate;
    opcoes.keyPem = certificado.key;
    opcoes.user = kComprador.toStdString();
    opcoes.password = senha.toStdString();
    smtpsink::SmtpSink sink(opcoes);
    servidorDeEmail(sink.port(), 1);
    const qint64 id = ordem();
    abreLista(id);

    // `mensagens` is the running total in the sink, not the count per round: 1, then 2, and still
    // 2 after the cancelled round. "<selada>" is a marker for the check below, not a text expected
    // in the database.
    struct Rodada {
        const char* nome;
        bool senhaPreenchida;  // what the prompt shows when it opens
        bool lembrar;          // the box as the user leaves it
        bool confirma;
        size_t mensagens;
        const char* guardada;  // "1|<sealed>", "0|<nula>"
    } rodadas[] = {
        {"primeira: digita e marca", false, true, true, 1, "1|<selada>"},
        {"segunda: vem preenchida, desmarca", true, false, true, 2, "0|<nula>"},
        {"terceira: cancela", false, false, false, 2, "0|<nula>"},
    };
    for (const Rodada& r : rodadas) {
        SCOPED_TRACE(r.nome);
        // Installed anew each round, so the handler uses that round's data. dynamic_cast to a
        // reference throws if another window opens, instead of going on with the wrong form.
        seam.OnShowModal([&](QWidget& janela) {
            auto& prompt = dynamic_cast<TF_AutenticaSenha&>(janela);
            EXPECT_EQ(prompt.Caption(), QStringLiteral("Autenticação da Senha de Email"));
            EXPECT_EQ(prompt.edtEmail->Text(), kComprador);
            EXPECT_EQ(prompt.edtSenha->Text(), r.senhaPreenchida ? senha : QString());
            EXPECT_EQ(prompt.cbGravaSenha->Checked(), r.senhaPreenchida);
            // Cancelling must send nothing and show no further message, so the round ends with the
            // question alone and the sink's total unchanged.
            if (!r.confirma) {
                prompt.B_Sair->Click();
                return static_cast<int>(ui::mrNone);
            }
            // In the second round nothing is typed, so the mail that arrives then can only have
            // used the password filled in from the company row.
            if (!r.senhaPreenchida) prompt.edtSenha->SetText(senha);
            prompt.cbGravaSenha->SetChecked(r.lembrar);
            prompt.B_Confirma->Click();
            return static_cast<int>(ui::mrNone);
        });
        seam.messages.clear();
        envia();
        // One message per round, the question itself, whether the round sends or cancels.
        EXPECT_EQ(seam.messages.size(), 1u) << seam.Texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(sink.mails().size(), r.mensagens);
        const QString guardada = senhaGuardada();
        // The sealed text is not compared literally. What is checked is that the flag is 1, that
        // the password does not appear in the stored value, and that Decrypt gives it back. mid(2)
        // drops the leading "1|".
        if (QLatin1String(r.guardada) == QLatin1String("1|<selada>")) {
            ASSERT_TRUE(guardada.startsWith(QStringLiteral("1|")));
            const QString selada = guardada.mid(2);
            EXPECT_FALSE(selada.contains(senha));
            EXPECT_EQ(Decrypt(selada), senha);
        } else {
            EXPECT_EQ(guardada, QString::fromUtf8(r.guardada));
        }
    }
    const auto mails = sink.mails();
    // Both mails are checked, the typed one and the prefilled one: each came over TLS and with the
    // right password.
    for (const smtpsink::ReceivedMail& m : mails) {
        EXPECT_TRUE(m.tls);
        EXPECT_EQ(QString::fromStdString(m.password), senha);
    }
    EXPECT_EQ(sobrasNaPastaTemporaria(), QStringList());
}

// Without the installation's key the box cannot be ticked and nothing is kept: the
// prompt asks again next time.
TEST_F(DocumentosOrdemCompra, SemChaveNadaSeLembraEAPromptPedeSempre) {
    // SetUp has removed the key variable and this test does not set it; that is the condition
    // being tested.
    smtpsink::SmtpSink sink({});
    // A plain server is enough here: the login is refused before it is sent, since the
    // server offers no STARTTLS; what matters is what the prompt and the company keep.
    servidorDeEmail(sink.port(), 1);
    abreLista(ordem());
    // The second pass is the one that shows nothing was remembered: after a password was typed and
    // confirmed in the first, the prompt must open empty again.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        seam.OnShowModal([&](QWidget& janela) {
            auto& prompt = dynamic_cast<TF_AutenticaSenha&>(janela);
            EXPECT_EQ(prompt.edtSenha->Text(), QString());
            EXPECT_FALSE(prompt.cbGravaSenha->Checked());
            EXPECT_FALSE(prompt.cbGravaSenha->Enabled());
            prompt.edtSenha->SetText(QStringLiteral("S3nh@"));
            prompt.B_Confirma->Click();
            return static_cast<int>(ui::mrNone);
        });
        seam.messages.clear();
        envia();
        // mid(1) skips the question, whose text holds the order number, and leaves the two failure
        // messages in the order they appear.
        EXPECT_EQ(seam.Texts().mid(1), (QStringList{QStringLiteral("Problemas no envio do e-mail..."),
                                                    QStringLiteral("Problemas no envio do e-mail do fornecedor ...")}));
        EXPECT_EQ(senhaGuardada(), QStringLiteral("0|<nula>"));
    }
    EXPECT_TRUE(sink.mails().empty());
}

// Contrast with the sending that succeeds without login and clears the password: here each attempt
// fails, and the stored flag and password must stay as they were.
TEST_F(DocumentosOrdemCompra, EmailRecusadoOuQueFalhaNaoGuardaNada) {
    smtpsink::SmtpSink sink({});
    // In `preparo`, %1 stands for the entity's id; in the expected messages, %2 stands for the
    // entity's code. `servidorFora` points the company at a port where no server listens.
    struct Caso {
        const char* nome;
        const char* preparo;  // SQL run before the sending
        bool servidorFora;
        QStringList depoisDaPergunta;
    } casos[] = {
        {"sem e-mail do comprador", "update orbex_fis.empresa set e_mail_comprador = null where codigo_empresa = 1", false,
         {QStringLiteral("É necessário configurar o mail do comprador.")}},
        {"pecuarista sem e-mail", "update orbex_ven.entidade set e_mail = null where id_entidade = %1", false,
         {QStringLiteral("É necessário configurar o mail do fornecedor Pecuarista de Teste %2.")}},
        {"servidor fora do ar", "", true,
         {QStringLiteral("Problemas no envio do e-mail..."), QStringLiteral("Problemas no envio do e-mail do fornecedor ...")}},
        // Two addresses in the farmer's field: refused whole, never cut or split.
        {"dois enderecos", "update orbex_ven.entidade set e_mail = 'joao@email.com.br; maria@email.com.br' where id_entidade = %1", false,
         {QStringLiteral("O endereço de e-mail do destinatário não é válido: joao@email.com.br; maria@email.com.br"),
          QStringLiteral("Problemas no envio do e-mail..."), QStringLiteral("Problemas no envio do e-mail do fornecedor ...")}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The company row is shared by all cases, so the buyer's address removed by the first one
        // has to be restored, and the password put back, at the start of each round.
        base.exec(QStringLiteral("update orbex_fis.empresa set e_mail_comprador = '%1', gravar_senha_autenticacao = 1,"
                                 " senha_autenticacao = 'anterior' where codigo_empresa = 1")
                      .arg(kComprador));
        servidorDeEmail(c.servidorFora ? testsupport::FakeHttpServer::unusedPort() : sink.port(), 0);
        const qint64 id = ordem();
        const qint64 entidade = testsupport::entidadeDaOrdem(base, id);
        const qint64 codigo = valor(QStringLiteral("select codigo_entidade from orbex_ven.entidade where id_entidade = %1").arg(entidade)).toLongLong();
        const QString preparo = QString::fromUtf8(c.preparo);
        // Runs after ordem(), which writes a valid farmer's address and would overwrite this
        // change if called later. arg() is applied only when there is a %1, because Qt warns when
        // the marker is missing.
        if (!preparo.isEmpty()) base.exec(preparo.contains(QStringLiteral("%1")) ? preparo.arg(entidade) : preparo);
        abreLista(id);
        seam.messages.clear();
        envia();
        QStringList esperadas{QStringLiteral("Deseja enviar a Ordem de Compra %1 por e-mail ao Fornecedor?").arg(id)};
        // replace() leaves messages without %2 untouched, so the same line serves every case.
        for (const QString& t : c.depoisDaPergunta) esperadas << QString(t).replace(QStringLiteral("%2"), QString::number(codigo));
        // The whole list is compared, so an extra message, a missing one or a different order
        // fails the case.
        EXPECT_EQ(seam.Texts(), esperadas);
        EXPECT_EQ(seam.messages.back().type, ui::MsgDlgType::Error);
        EXPECT_EQ(senhaGuardada(), QStringLiteral("1|anterior"));
        lista->Free();
        lista = nullptr;
    }
    // Covers all cases together: the sink stayed up throughout, and no attempt may have reached
    // it.
    EXPECT_TRUE(sink.mails().empty());
    EXPECT_EQ(sobrasNaPastaTemporaria(), QStringList());
}

TEST_F(DocumentosOrdemCompra, QuemNaoConfirmaAPerguntaNaoEnvia) {
    smtpsink::SmtpSink sink({});
    servidorDeEmail(sink.port(), 0);
    abreLista(ordem());
    // Replaces the Yes that envia() otherwise relies on, so it must be set before the click.
    seam.AnswerMessage(ui::IDNO);
    envia();
    // Just the question: declining is neither reported as an error nor followed by a sending.
    EXPECT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(sink.mails().empty());
}

}  // namespace
