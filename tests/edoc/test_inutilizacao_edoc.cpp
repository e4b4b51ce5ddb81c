// The voiding of NF-e and NFS-e number ranges from the console, against the stand-in
// e-doc manager, headless with the scripted seam.
//
//   request     the fields in their order, the year without a leading zero, the cookie
//   stored      the granted row with its protocol, user and operation, atop the list
//   checks      empty fields, a reversed range, the reason's length (15 passes, 10 to 10)
//   refusals    "EXCEPTION" beside "|102|", "Rejeição", no "|102|": the text after the
//               second comma, nothing stored
//   list        NFS-e lists only the company's NFS-e series, NF-e every series

#include <QDate>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/cancel/U_Inutilizacao_eDoc.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// A range that passes the checks, so a test changes just the member it is about. A null QVariant
// means the field was left empty. operacao is the index in the dialog's operation combo and
// matches the stored number: 0 is stored as 0, and 1 as 1, listed as "1 - Saída".
struct Faixa {
    QVariant serie = QStringLiteral("1");
    QVariant inicial = 10;
    QVariant final_ = 12;
    QString motivo = QStringLiteral("Numeração pulada pelo sistema");
    int operacao = 1;
};

// Tests either go through inutiliza(), which opens the console and the dialog in one go, or open
// the console once and script the dialog per case. Both ways set primeira just before the click,
// which mensagens() relies on.
class Inutilizacao : public ::testing::Test {
public:
    void SetUp() override {
        console = ui::Create<TF_eDoc>(nullptr);
        // Without the demo's voided ranges: the tests count their own.
        base.exec(QStringLiteral(
            "delete from orbex_mat.inutilizacao_nfe;"
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) values (990001, 1, now());"
            "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
            "  sequencial_romaneio, reentrega) values (990001, 5001, 1, 26501, 990001, 0);"
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie,"
            "  situacao, forma_emissao, data_criacao) values (993001, 1, 13, '1', 'NFE', 'A', 1, now());"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal,"
            "  sequencial_romaneio, sequencial_pedido, codigo_cliente, data_saida)"
            "  values (993001, 1, 13, 993001, 990001, 990001, 26501, date_trunc('day', now()));"));
        // 990001 is the romaneio seeded just above, to which the order and the outgoing invoice
        // are linked.
        InsereClausulaIn(14, 990001.0);
    }
    void TearDown() override {
        // Runs before the members are destroyed, so the form is freed while the database and the
        // manager still exist; clearing the global keeps the next fixture from seeing a freed
        // form.
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
    }

    // Opens the console, runs `noDialogo` in the voiding dialog of `tipo` (0 NF-e through
    // "Inutiliza", 1 NFS-e), which types `faixa` and clicks "Inutilizar" when given.
    void inutiliza(std::optional<Faixa> faixa, double tipo = 0,
                   const std::function<void(TF_Inutilizacao_eDoc&)>& noDialogo = {}) {
        // The outer script runs when the console is shown and registers the inner one, which runs
        // when the voiding dialog opens. That registration has to come before the button or
        // inutilizarNumeracao() is used, as the dialog runs to its end inside that call.
        seam.OnShowModal([this, faixa, tipo, noDialogo](QWidget&) {
            seam.OnShowModal([this, faixa, noDialogo](QWidget& w) {
                auto& d = static_cast<TF_Inutilizacao_eDoc&>(w);
                d.FormShow(&d);
                if (faixa) {
                    // The operation is chosen before the record is started and before any field is
                    // typed, so the tests cover a choice made on an otherwise untouched dialog.
                    d.cmbOperacao->SetItemIndex(faixa->operacao);
                    // Here the script starts the record itself; the values below need a record in
                    // insert mode to go into.
                    d.Q_inutilizacaoEdoc.Append();
                    d.Q_inutilizacaoEdoc.FieldByName(QStringLiteral("SERIE")).SetValue(faixa->serie);
                    d.Q_inutilizacaoEdoc.FieldByName(QStringLiteral("NUMERO_INICIAL")).SetValue(faixa->inicial);
                    d.Q_inutilizacaoEdoc.FieldByName(QStringLiteral("NUMERO_FINAL")).SetValue(faixa->final_);
                    d.Q_inutilizacaoEdoc.FieldByName(QStringLiteral("MOTIVO")).SetAsString(faixa->motivo);
                    // Set after the typing, so mensagens() begins with the confirmation question
                    // of this click.
                    primeira = seam.messages.size();
                    d.B_Grava->click();
                }
                // Runs with or without a range: the list tests give none, so nothing is clicked
                // and the list is read as FormShow left it.
                if (noDialogo) noDialogo(d);
                return int(ui::mrOk);
            });
            // NF-e is reached the way a user does it, through the button; the other type calls the
            // console's method directly.
            if (tipo == 0)
                console->btnInutiliza->click();
            else
                console->inutilizarNumeracao(tipo);
            return int(ui::mrOk);
        });
        console->gerenciarRomaneio();
    }

    // Leaves out what the seam recorded before the last click, which matters in the loops, where
    // several clicks share one seam.
    QStringList mensagens() const {
        QStringList t;
        for (size_t i = primeira; i < seam.messages.size(); ++i) t << seam.messages[i].text;
        return t;
    }
    // Counts the rows of every company, so a row stored under the wrong one would show up as well.
    int linhas() const { return base.scalar(QStringLiteral("select count(*) from orbex_mat.inutilizacao_nfe")).toInt(); }
    std::vector<edocfake::Pedido> pedidosA(const std::string& caminho) const { return manager.pedidosA(caminho); }

    // The manager is built on the database and so is declared after it, which also has it
    // destroyed first.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    TF_eDoc* console = nullptr;
    size_t primeira = 0;
};

// The list is read inside the dialog, while its dataset is open, and compared at the end, once the
// stored protocol is known.
TEST_F(Inutilizacao, PedidoComCamposNaOrdemELinhaGravadaNoTopoDaLista) {
    QStringList lista;
    inutiliza(Faixa{}, 0, [&](TF_Inutilizacao_eDoc& d) {
        d.Q_Inutilizacoes.First();
        lista << d.Q_Inutilizacoes.FieldByName(QStringLiteral("NUMERO_PROTOCOLO")).AsString()
              << d.Q_Inutilizacoes.FieldByName(QStringLiteral("OPERACAO")).AsString();
    });
    const auto pedidos = pedidosA("/ManagerAPIWeb/nfe/inutiliza");
    ASSERT_EQ(pedidos.size(), 1u) << mensagens().join(u'|').toStdString();
    QStringList nomes, valores;
    // Splits the fields into names and values in the order they were sent, so that the order can
    // be compared as a plain list.
    for (const auto& [n, v] : pedidos[0].campos) nomes << n, valores << v;
    EXPECT_EQ(nomes, (QStringList{"Grupo", "CNPJ", "Ano", "Serie", "NFIni", "NFFin", "Justificativa"}));
    // The group's value is skipped because this test does not fix it. The year is not padded,
    // unlike in the CT-e request: 2009 would be sent as "9".
    EXPECT_EQ(valores.mid(1), (QStringList{"11222333000181", QString::number(QDate::currentDate().year() % 100), "1",
                                           "10", "12", QStringLiteral("Numeração pulada pelo sistema")}));
    EXPECT_FALSE(QString::fromStdString(pedidos[0].cabecalho("Cookie")).isEmpty());

    db::Query q(*sessao);
    q.SQL = {QStringLiteral("select serie, numero_inicial, numero_final, motivo, codigo_empresa, numero_protocolo,"
                            " indicador_operacao, usuario_criacao, data_criacao from orbex_mat.inutilizacao_nfe")};
    q.Open();
    // One row proves that the range 10 to 12 is stored as a single record and not as one per
    // number; the assertion guards the field reads below.
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("numero_inicial")).AsInteger(), 10);
    EXPECT_EQ(q.FieldByName(QStringLiteral("numero_final")).AsInteger(), 12);
    EXPECT_EQ(q.FieldByName(QStringLiteral("codigo_empresa")).AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(QStringLiteral("indicador_operacao")).AsInteger(), 1);
    EXPECT_TRUE(q.FieldByName(QStringLiteral("numero_protocolo")).AsString().startsWith(QStringLiteral("1352600077")));
    EXPECT_FALSE(q.FieldByName(QStringLiteral("usuario_criacao")).AsString().isEmpty());
    EXPECT_FALSE(q.FieldByName(QStringLiteral("data_criacao")).IsNull());
    EXPECT_EQ(mensagens().value(1), "Inutilização de número homologado");
    // The list shows the operation as text, while the column read above holds the number 1.
    EXPECT_EQ(lista, (QStringList{q.FieldByName(QStringLiteral("numero_protocolo")).AsString(), "1 - Saída"}));
}

TEST_F(Inutilizacao, EntradaEscolhidaAntesDoPrimeiroCampoGravaZero) {
    Faixa f;
    // The first entry of the combo, in place of the default 1, must reach the table as 0.
    f.operacao = 0;
    inutiliza(f);
    ASSERT_EQ(linhas(), 1) << mensagens().join(u'|').toStdString();
    EXPECT_EQ(base.scalar(QStringLiteral("select indicador_operacao from orbex_mat.inutilizacao_nfe")).toInt(), 0);
}

TEST_F(Inutilizacao, VerificacoesDosCampos) {
    struct Caso {
        const char* nome;
        std::function<void(Faixa&)> muda;
        QString mensagem;  // empty: accepted
    };
    // The refused cases each spoil one member of a valid range; 13 to 12, for example, is reversed
    // because just the first number was changed.
    const std::vector<Caso> casos = {
        {"sem faixa inicial", [](Faixa& f) { f.inicial = QVariant(); }, "O Campo faixa inicial deve ser preenchido!"},
        {"sem faixa final", [](Faixa& f) { f.final_ = QVariant(); }, "O Campo faixa final deve ser preenchido!"},
        {"sem série", [](Faixa& f) { f.serie = QVariant(); }, "O Campo Série deve ser preenchido!"},
        {"faixa invertida", [](Faixa& f) { f.inicial = 13; }, "O campo faixa inicial não pode ser maior que o campo faixa final!"},
        {"motivo de 14", [](Faixa& f) { f.motivo = QStringLiteral("12345678901234"); },
         "O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"},
        {"motivo de 15 e faixa 10 a 10", [](Faixa& f) {
             // The smallest accepted input: 15 characters, where 14 are refused, and 10 to 10,
             // since equal ends are not a reversed range.
             f.motivo = QStringLiteral("123456789012345");
             f.final_ = 10;
         }, {}},
    };
    // The console is opened once, without a script for it; the loop then opens just the voiding
    // dialog on it, so a case also shows that the previous one left the console usable.
    console->gerenciarRomaneio();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Faixa f;
        caso.muda(f);
        const int antes = linhas();
        const size_t pedidosAntes = pedidosA("/ManagerAPIWeb/nfe/inutiliza").size();
        // The dialog is driven again on the console already open.
        seam.OnShowModal([&](QWidget& w) {
            // The script captures the loop's variables by reference, which holds because
            // inutilizarNumeracao() runs it before the iteration ends.
            auto& d = static_cast<TF_Inutilizacao_eDoc&>(w);
            d.FormShow(&d);
            // The operation combo is not touched here, so these cases run with whatever the dialog
            // itself starts with.
            d.Q_inutilizacaoEdoc.Append();
            d.Q_inutilizacaoEdoc.FieldByName(QStringLiteral("SERIE")).SetValue(f.serie);
            d.Q_inutilizacaoEdoc.FieldByName(QStringLiteral("NUMERO_INICIAL")).SetValue(f.inicial);
            d.Q_inutilizacaoEdoc.FieldByName(QStringLiteral("NUMERO_FINAL")).SetValue(f.final_);
            d.Q_inutilizacaoEdoc.FieldByName(QStringLiteral("MOTIVO")).SetAsString(f.motivo);
            primeira = seam.messages.size();
            d.B_Grava->click();
            return int(ui::mrOk);
        });
        console->inutilizarNumeracao(0);
        if (caso.mensagem.isEmpty()) {
            EXPECT_EQ(linhas(), antes + 1) << mensagens().join(u'|').toStdString();
        } else {
            // Confirmation is asked before the fields are checked, so a refused case shows two
            // messages, yet it adds neither a row nor a request.
            EXPECT_EQ(mensagens(), (QStringList{"Deseja realmente Inutilizar essa faixa de numeração?", caso.mensagem}));
            EXPECT_EQ(linhas(), antes);
            EXPECT_EQ(pedidosA("/ManagerAPIWeb/nfe/inutiliza").size(), pedidosAntes);
        }
    }
}

TEST_F(Inutilizacao, RespostasRecusadasNaoGravamNada) {
    // "|102|" beside "EXCEPTION" or "Rejeição" is still a refusal, and so is a reply without it.
    // For "135|REJEICAO|,x,Rejeicao: Numero ja inutilizado" the text starts after "x,". "sem
    // virgula" has no second comma, so the whole reply is shown.
    const struct {
        const char* resposta;
        const char* texto;
    } casos[] = {
        {"EXCEPTION,EspdManNFeException,Falha no certificado |102|", "Falha no certificado |102|"},
        {"135|102|,Rejeição: série não cadastrada,motivo", "motivo"},
        {"135|REJEICAO|,x,Rejeicao: Numero ja inutilizado", "Rejeicao: Numero ja inutilizado"},
        {"135|563|,Duplicidade,Já existe pedido de inutilização", "Já existe pedido de inutilização"},
        {"sem virgula", "sem virgula"},
    };
    console->gerenciarRomaneio();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        // The reply has to be waiting before the dialog is opened, because the click inside the
        // script sends the request at once.
        manager->enfileiraResposta("/ManagerAPIWeb/nfe/inutiliza", {200, c.resposta});
        seam.OnShowModal([&](QWidget& w) {
            auto& d = static_cast<TF_Inutilizacao_eDoc&>(w);
            d.FormShow(&d);
            d.Q_inutilizacaoEdoc.Append();
            // The values from here on pass the field checks, so the dialog gets as far as sending
            // and the message comes from the reply.
            d.Q_inutilizacaoEdoc.FieldByName(QStringLiteral("SERIE")).SetAsString(QStringLiteral("1"));
            d.Q_inutilizacaoEdoc.FieldByName(QStringLiteral("NUMERO_INICIAL")).SetAsInteger(5);
            d.Q_inutilizacaoEdoc.FieldByName(QStringLiteral("NUMERO_FINAL")).SetAsInteger(6);
            d.Q_inutilizacaoEdoc.FieldByName(QStringLiteral("MOTIVO")).SetAsString(QStringLiteral("Numeração pulada pelo sistema"));
            primeira = seam.messages.size();
            d.B_Grava->click();
            return int(ui::mrOk);
        });
        console->inutilizarNumeracao(0);
        // The first message is the question and the second the failure: a fixed heading, a
        // carriage return, then the text cut from the reply. A missing second message reads as an
        // empty string and fails here.
        EXPECT_EQ(mensagens().value(1).toStdString(),
                  (QStringLiteral("Problemas ao inutilizar faixa de numeração!\r") + QString::fromUtf8(c.texto)).toStdString());
        // Zero can be expected outright because SetUp empties the table and no case in this test
        // is accepted.
        EXPECT_EQ(linhas(), 0);
    }
}

// Adds rows to the base fixture that differ in series, protocol and company, so that each filter
// of the list has a row it must drop.
class ListaInutilizacoes : public Inutilizacao {
public:
    void SetUp() override {
        // Has to come first: the base SetUp empties the table, and would delete the rows inserted
        // below if it ran after them.
        Inutilizacao::SetUp();
        // Series 900 becomes company 1's NFS-e series. Rows 1 and 2 have a protocol, in series 1
        // and 900; row 3 is in series 900 without a protocol; row 4 belongs to company 2.
        base.exec(QStringLiteral(
            "update orbex_ven.parametros set serie_nfse = '900' where codigo_empresa = 1;"
            "insert into orbex_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, motivo,"
            "  codigo_empresa, numero_protocolo, indicador_operacao) values"
            "  (1, '1', 1, 2, 'Numeração pulada', 1, '1', 1), (2, '900', 3, 4, 'Numeração pulada', 1, '2', 1),"
            "  (3, '900', 5, 6, 'Sem protocolo', 1, null, 1), (4, '1', 7, 8, 'Outra empresa', 2, '4', 1);"));
    }
    // Opens the dialog without a range, so nothing is voided and the result holds just seeded
    // rows.
    QStringList ids(double tipo) {
        QStringList s;
        inutiliza(std::nullopt, tipo, [&](TF_Inutilizacao_eDoc& d) {
            for (d.Q_Inutilizacoes.First(); !d.Q_Inutilizacoes.Eof(); d.Q_Inutilizacoes.Next())
                s << d.Q_Inutilizacoes.FieldByName(QStringLiteral("ID_INUTILIZACAO_NFE")).AsString();
        });
        // Sorted as text, which suits these one-digit ids and keeps the tests independent of the
        // order in the dialog.
        s.sort();
        return s;
    }
};

// Row 1 drops out for its series, row 3 for its missing protocol and row 4 for its company, which
// leaves row 2.
TEST_F(ListaInutilizacoes, NFSeSoDaSerieDeNFSeComProtocolo) { EXPECT_EQ(ids(1), QStringList{"2"}); }

// Without the series filter row 1 joins row 2, so NF-e lists series 900 too; rows 3 and 4 still
// drop out for protocol and company.
TEST_F(ListaInutilizacoes, NFeTodasAsSeriesDaEmpresaComProtocolo) { EXPECT_EQ(ids(0), (QStringList{"1", "2"})); }

}  // namespace
