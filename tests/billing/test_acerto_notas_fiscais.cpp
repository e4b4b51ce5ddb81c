// The invoice lines and producer invoices of a settlement, driven through the screens
// as the host opens them: DBSync, Ex_F_Faturamento, "&Detalhe" on the order, a new
// legal-entity settlement in the billing detail ("Pessoa Jurídica" checked), its one
// batch through the batch search, then the invoice-line dialog.
//
// Fixture: demo order 27001 (company 1, Agropecuária Boa Vista Ltda, Fazenda Boa Vista
// in MS) has one batch, BOI 10 heads 3000 kg at 300.00/@ = 60000.00; company 1
// takes the legal person's Funrural of 2.05 % (1230.00), so the settlement's gross value
// is 58770.00, and does not highlight the Funrural on the invoice (DESTACA_FUNRURAL_NOTA
// 1): the lines may add up to 58770.00. Its producer invoices: 27001, NF-e 5101 series 1
// of 40000.00 whose key carries the company's CNPJ; 27002, producer's invoice 5102
// series U of 15000.00. Order 27002 (Agropastoril Cerrado Verde Ltda, GO) has an NF-e
// producer invoice (27003) whose key carries another CNPJ.

#include <QApplication>
#include <QRadioButton>

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/billing/U_ItemFaturamentoDetalheNotasFiscais.h"
#include "src/billing/U_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_Biblioteca.h"
#include "tests/billing/FixtureFaturamento.h"
#include "tests/frame/PrintQt.h"
#include "tests/support/TestDatabase.h"

namespace {

using Dialogo = TF_ItemFaturamentoDetalheNotasFiscais;

// Modal windows are driven by handlers handed to the seam before the click that opens them, so the
// helpers nest: the settlement's handler queues the one for the invoice-line dialog, which in turn
// queues those for the search and species dialogs. Results are then read from three places: the
// screens' datasets, the messages the seam collected, and the database itself.
class NotasDoAcerto : public testsupport::FixtureFaturamento {
protected:
    // The cached answers are inserted before the base class's SetUp runs, so they are in place for
    // whatever that SetUp opens. Status 111 with cSit 1 stands for one active registration, for
    // the two farmers whose orders these tests settle as legal entities.
    void SetUp() override {
        // The company farmers' registrations were looked up today: active.
        base.exec(QStringLiteral(
            "insert into orbex.cache_cadastro (cnpj, uf, xml, data)"
            " select e.cpf_cnpj, e.uf, '<retConsCad><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrência"
            "</xMotivo><infCad><cSit>1</cSit></infCad></infCons></retConsCad>', sysdate()"
            "   from (values (231, 'MS'), (234, 'GO')) x(id, uf) join orbex_ven.entidade e on e.id_entidade = x.id"));
        FixtureFaturamento::SetUp();
    }

    // The next search dialog picks the row whose `coluna` is `valor`.
    void escolhe(const QString& coluna, const QVariant& valor) {
        // The handler runs after this function has returned, so the column and the value are
        // captured by copy. It must be queued before the click that opens the search. The checks
        // are EXPECT and not ASSERT because the lambda returns a value, which ASSERT's bare return
        // does not allow.
        seam.OnShowModal([this, coluna, valor](QWidget& dialogo) {
            EXPECT_EQ(&dialogo, F_PesquisaGlobal5);
            EXPECT_TRUE(F_PesquisaGlobal5->Query.Locate(coluna, valor)) << coluna.toStdString();
            return int(ui::mrOk);
        });
    }

    // A new legal-entity settlement of `ordem` with its one batch; `passos` drive the
    // settlement detail while it is shown.
    void novoAcertoPJ(qint64 ordem, const std::function<void(TF_ItemFaturamentoDetalhe&)>& passos) {
        // The steps are captured by reference, which holds because the whole chain of modal
        // windows runs inside this call. The last argument ticks the legal-entity box on the
        // billing detail, which the settlement of a natural person leaves alone.
        abreAcerto(
            ordem, true,
            [&](TF_ItemFaturamentoDetalhe& acerto) {
                // The fixture gives the batch the same number as its order, so one argument serves
                // for both.
                escolhe(QStringLiteral("Lote"), ordem);
                acerto.SpeedButton4->Click();
                EXPECT_EQ(acerto.Q_LotesAbatidos.RecordCount(), 1);
                passos(acerto);
            },
            45, [](TF_FaturamentoDetalhe& detalhe) { detalhe.CheckBox1->SetChecked(true); });
    }

    // The invoice-line dialog opened by "Inclui NF PJ / NFe"; `passos` fill it.
    void incluiLinha(TF_ItemFaturamentoDetalhe& acerto, const std::function<void(Dialogo&)>& passos) {
        // The flag proves that the click really opened a dialog. Without it, a button that did
        // nothing would skip the expectations inside the steps and the test would still pass.
        bool aberto = false;
        seam.OnShowModal([&](QWidget& form) {
            aberto = true;
            // A cast to a reference throws when another form was opened, so the steps cannot run
            // against the wrong window.
            passos(dynamic_cast<Dialogo&>(form));
            // Cancelling here does not undo a line: the save happens when the steps click B_Grava,
            // and the modal result only closes the dialog.
            return int(ui::mrCancel);
        });
        acerto.SpeedButton17->Click();
        EXPECT_TRUE(aberto);
    }

    // The third-party line of producer invoice `nfp`, saved.
    void incluiTerceiro(TF_ItemFaturamentoDetalhe& acerto, qint64 nfp) {
        // No type is chosen because a new line starts as third party, type J.
        incluiLinha(acerto, [&](Dialogo& d) {
            escolhe(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"), nfp);
            d.b_NumeroNota->Click();
            d.B_Grava->Click();
        });
    }

    // The species dialog opened by `botao` of the invoice-line dialog; `passos` fill it.
    void especie(ui::TSpeedButton* botao, const std::function<void(TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento&)>& passos) {
        // Same pattern as for the invoice line: the flag catches a button that opened nothing, and
        // the species row is saved by the B_Grava click inside the steps, not by the modal result.
        bool aberto = false;
        seam.OnShowModal([&](QWidget& form) {
            aberto = true;
            passos(dynamic_cast<TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento&>(form));
            return int(ui::mrCancel);
        });
        botao->Click();
        EXPECT_TRUE(aberto);
    }
    // Values set through this field or through campo go straight into the dataset and raise no
    // focus events. A test that needs what an edit does on enter or exit therefore calls that
    // handler itself after setting the value.
    static db::Field& campoEspecie(TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento& e, const char* nome) {
        return e.Especies().FieldByName(QString::fromLatin1(nome));
    }

    // Index 1 gives a complement (C) and index 2 the plant's own invoice (P). The button is
    // clicked so that the type's defaults are applied as they are for a user.
    static void tipo(Dialogo& d, int indice) { d.cxDBRadioTipoNota->findChildren<QRadioButton*>().at(indice)->click(); }
    static db::Field& campo(Dialogo& d, const char* nome) {
        return d.Detalhe().Q_AcertoNotaFiscal.FieldByName(QString::fromLatin1(nome));
    }

    // Reads the database and not a screen's dataset, so an expectation built on it covers what was
    // really written.
    QVariant valor(const QString& sql) const { return base.scalar(sql); }
    // One text per saved line, in id order, such as "J 5101/1 NFe 40000.00 D": type,
    // number/series, species, value and invoice status. The joins are inner ones, so a line
    // without its incoming invoice drops out, and so does one with a null part, because
    // concatenation with null gives null. With no rows the aggregate is null and the result is an
    // empty string.
    QString linhas(qint64 ordem) const {
        return valor(QStringLiteral("select string_agg(anf.tipo_nota || ' ' || anf.numero_nota || '/' || anf.serie || ' ' ||"
                                    " anf.especie || ' ' || anf.valor || ' ' || nf.situacao, ', ' order by anf.id_acerto_nota_fiscal)"
                                    " from orbex_pec.acerto_nota_fiscal anf join orbex_pec.acerto a on a.id_acerto = anf.id_acerto"
                                    " join orbex_mat.nota_entrada ne on ne.sequencial_nota_entrada = anf.sequencial_nota_entrada"
                                    " join orbex_nfe.nota_fiscal nf on nf.id_nota_fiscal = ne.id_nota_fiscal"
                                    " where a.id_ordem_compra_gado = %1")
                         .arg(ordem))
            .toString();
    }
};

TEST_F(NotasDoAcerto, TerceiroDaNFeDoProdutorGeraANotaDeEntradaDigitada) {
    const QString chave =
        valor(QStringLiteral("select chave_acesso from orbex_pec.nota_fiscal_produtor where id_nota_fiscal_produtor = 27001")).toString();
    // An ASSERT, since an empty key would let the later comparisons of the copied key pass without
    // proving anything.
    ASSERT_EQ(chave.size(), 44);
    novoAcertoPJ(27001, [&](TF_ItemFaturamentoDetalhe& acerto) {
        // The call log is emptied once the batch is in, so that what is read from it at the end
        // comes from saving this one line.
        base.exec(QStringLiteral("delete from orbex_pec.log_chamada_pacote"));
        incluiLinha(acerto, [&](Dialogo& d) {
            EXPECT_EQ(campo(d, "TIPO_NOTA").AsString(), "J");
            EXPECT_TRUE(d.b_NumeroNota->Visible());
            // The key panel stays hidden until a producer invoice of model 55 is picked; the same
            // panel is expected to show after the search.
            EXPECT_FALSE(d.pnlChaveAcesso->Visible());
            EXPECT_FALSE(d.GroupBoxEspecies->Visible());
            escolhe(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"), 27001);
            d.b_NumeroNota->Click();
            // The producer invoice's values, model 55: its key shows and is copied.
            EXPECT_EQ(campo(d, "NUMERO_NOTA").AsInteger(), 5101);
            // Number, series, value, model and key come from the row picked in the search; nothing
            // is typed in this test.
            EXPECT_EQ(campo(d, "SERIE").AsString(), "1");
            EXPECT_EQ(campo(d, "VALOR").AsFloat(), 40000.00);
            EXPECT_EQ(campo(d, "MODELO_DOCUMENTO_FISCAL").AsInteger(), 5);
            EXPECT_EQ(campo(d, "ESPECIE").AsString(), "NFe");
            EXPECT_EQ(campo(d, "CHAVE_ACESSO").AsString(), chave);
            EXPECT_TRUE(d.pnlChaveAcesso->Visible());
            d.B_Grava->Click();
        });
        // An empty list means that opening, filling and saving raised no message at all, not even
        // a warning that did not stop the save.
        EXPECT_EQ(seam.Texts(), QStringList());
        ASSERT_EQ(acerto.Q_AcertoNotaFiscal.RecordCount(), 1);
        // The screen shows the status in words; the database holds it as D, the last part of the
        // text checked below.
        EXPECT_EQ(acerto.Q_AcertoNotaFiscal.FieldByName(QStringLiteral("SITUACAO")).AsString(), "Digitação");
        EXPECT_EQ(acerto.Q_AcertoNotaFiscal.FieldByName(QStringLiteral("TIPO_NOTA_DESCRICAO")).AsString(), "Terceiro");
    });
    EXPECT_EQ(linhas(27001), "J 5101/1 NFe 40000.00 D");
    // The farmer's NF-e: emitted by a third party, with its key.
    EXPECT_EQ(valor(QStringLiteral("select nf.emitente || ' ' || nf.chave_acesso from orbex_pec.acerto_nota_fiscal anf"
                                   " join orbex_mat.nota_entrada ne on ne.sequencial_nota_entrada = anf.sequencial_nota_entrada"
                                   " join orbex_nfe.nota_fiscal nf on nf.id_nota_fiscal = ne.id_nota_fiscal"
                                   " where anf.id_nota_fiscal_produtor = 27001"))
                  .toString(),
              QStringLiteral("1 ") + chave);
    // The save also leaves model, species and key on the producer invoice's own record, not just
    // on the settlement line.
    EXPECT_EQ(valor(QStringLiteral("select modelo_documento_fiscal || ' ' || especie || ' ' || chave_acesso"
                                   " from orbex_pec.nota_fiscal_produtor where id_nota_fiscal_produtor = 27001"))
                  .toString(),
              QStringLiteral("5 NFe ") + chave);
    // The order is part of the expectation: the three fund calculations are undone first, then the
    // invoice is generated and the Funrural apportioned, and only then are the funds calculated
    // again, on the new state of the settlement.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(rotina, ',' order by id_log_chamada_pacote) from orbex_pec.log_chamada_pacote"))
                  .toString(),
              "desfazer_fundepec,desfazer_fundesa,desfazer_fundeinfra,gera_acerto_nota_fiscal,rateio_funrural_tributacao,"
              "calcular_fundepec,calcular_fundeinfra,calcular_fundesa");
}

// A complement line: refused before a third-party line, above the ceiling, with an
// inactive complement category and while its species miss the value by a cent; saved
// once they add up, with its species as the invoice's items.
TEST_F(NotasDoAcerto, ComplementoSoDepoisDoTerceiroDentroDoTetoEComEspeciesQueSomamOValor) {
    // The expected messages are written out in full, with their trailing space and carriage
    // return, because the seam's texts are compared character by character.
    const QString semTerceiro = QStringLiteral(
        "Atenção! Não é possível lançar uma Nota de Complemento ou Nota Própria sem antes cadastrar uma Nota de Terceiro! ");
    const QString teto = QStringLiteral(
        "Atenção! Não existe valor para ser gerado Nota de Complemento ou Nota Própria! A somatória dos valores das notas "
        "lançadas já atingiu o valor bruto do acerto!");
    const QString especies = QStringLiteral(
        "Atenção! O Valor Total da Nota não confere com a soma do valor total lançado em Espécies que serão complementadas\r"
        "Verifique!");
    // The type is chosen first because that click fills in defaults; number, series and value are
    // then laid over them.
    auto complemento = [&](Dialogo& d, double valor) {
        tipo(d, 1);
        campo(d, "NUMERO_NOTA").SetAsInteger(777);
        campo(d, "SERIE").SetAsString(QStringLiteral("1"));
        campo(d, "VALOR").SetAsFloat(valor);
    };
    novoAcertoPJ(27001, [&](TF_ItemFaturamentoDetalhe& acerto) {
        // Before any third-party line: the species button posts the line first.
        seam.messages.clear();
        incluiLinha(acerto, [&](Dialogo& d) {
            complemento(d, 5000);
            // The type's defaults: dates of the billing detail, producer model, the
            // company's complement category, species grid and complement panel shown.
            EXPECT_EQ(campo(d, "COMPLEMENTO").AsInteger(), 1);
            EXPECT_EQ(campo(d, "MODELO_DOCUMENTO_FISCAL").AsInteger(), 4);
            // Species NFP follows from model 4, the same rule that the species table of the
            // window-free tests checks.
            EXPECT_EQ(campo(d, "ESPECIE").AsString(), "NFP");
            EXPECT_EQ(campo(d, "CATEGORIA_COMPLEMENTO").AsInteger(), 2);
            EXPECT_EQ(campo(d, "DESC_CATEGORIA_COMPLEMENTO").AsString(), "COMPLEMENTO DE COMPRA DE GADO");
            // The entry date is compared with the date edit of the billing detail behind this
            // dialog, so the test holds on whatever day it runs.
            EXPECT_EQ(campo(d, "DATA_ENTRADA").AsDateTime().date(), F_FaturamentoDetalhe->cxDateEdit2->Date());
            EXPECT_TRUE(d.GroupBoxEspecies->Visible());
            EXPECT_TRUE(d.pnlCategoriaComplemento->Visible());
            EXPECT_FALSE(d.b_NumeroNota->Visible());
            // Adding a species posts the line first, and the post is refused. No handler is queued
            // for a species dialog because none may open.
            EXPECT_THROW(d.b_adicionaEspecie->Click(), db::EAbort);
            // Leaving drops the refused line: the next check of the saved lines finds the
            // third-party one alone.
            d.B_Sair->Click();
        });
        // Exactly one message: the refusal itself, with nothing added by leaving the dialog.
        EXPECT_EQ(seam.Texts(), QStringList{semTerceiro});
        // With this line of 40000.00 saved, the rule about the third-party invoice is met and the
        // later refusals come from the other rules.
        incluiTerceiro(acerto, 27001);
        ASSERT_EQ(linhas(27001), "J 5101/1 NFe 40000.00 D");

        seam.messages.clear();
        incluiLinha(acerto, [&](Dialogo& d) {
            // Entering the ICMS base suggests what the third-party line left of the gross.
            tipo(d, 1);
            // The suggestion is made by the edit's enter handler: 58770.00 gross less the 40000.00
            // already on a line gives 18770.00.
            d.DBEditBaseCalculoEnter(d.DBEditBaseCalculo);
            EXPECT_EQ(campo(d, "BASE_ICMS").AsFloat(), 18770.00);
            // 40000.00 + 18770.01 is a cent above the gross 58770.00.
            complemento(d, 18770.01);
            // The ceiling is checked while the line is being posted, before any species exists, so
            // it is the first of the three messages.
            EXPECT_THROW(d.b_adicionaEspecie->Click(), db::EAbort);
            // An inactive complement category.
            campo(d, "VALOR").SetAsFloat(18770.00);
            // The value is now exactly what is left, so the ceiling no longer refuses the line and
            // the category is the one thing wrong with it.
            campo(d, "CATEGORIA_COMPLEMENTO").SetAsInteger(27001);
            EXPECT_THROW(d.b_adicionaEspecie->Click(), db::EAbort);
            // With the active category back, the same button gets through: the line can be posted
            // with no species yet, because the sum of the species is checked when the invoice is
            // saved and not here.
            campo(d, "CATEGORIA_COMPLEMENTO").SetAsInteger(2);
            // One head of BOI at 18769.99: the invoice is refused for the cent.
            especie(d.b_adicionaEspecie, [&](TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento& e) {
                EXPECT_EQ(campoEspecie(e, "QUANTIDADE").AsInteger(), 1);
                campoEspecie(e, "ID_ESPECIE_GADO").SetAsInteger(1);
                // The exit handler looks up the description for the code that was set directly in
                // the field.
                e.DBEditEspecieExit(e.DBEditEspecie);
                EXPECT_EQ(campoEspecie(e, "DESCRICAO_ESPECIE").AsString(), "BOI");
                campoEspecie(e, "VALOR_UNITARIO").SetAsFloat(18769.99);
                // Leaving the unit value works out the total from the quantity, which starts at 1:
                // 1 x 18769.99 = 18769.99.
                e.DBEditValorUnitarioExit(e.DBEditValorUnitario);
                EXPECT_EQ(campoEspecie(e, "VALOR_TOTAL").AsFloat(), 18769.99);
                e.B_Grava->Click();
            });
            // This refusal shows its message without raising EAbort, unlike the two before it, and
            // the dialog stays usable. The line is still there for the species to be corrected.
            d.B_Grava->Click();
            especie(d.b_alteraEspecie, [&](TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento& e) {
                // The existing species row is altered, not a second one added, so the sum becomes
                // 18770.00 and equals the line's value.
                campoEspecie(e, "VALOR_UNITARIO").SetAsFloat(18770.00);
                e.DBEditValorUnitarioExit(e.DBEditValorUnitario);
                e.B_Grava->Click();
            });
            d.B_Grava->Click();
        });
        const QString categoria = QStringLiteral(
            "Atenção! Categoria não localizada. Verifique se a categoria está ativa e se é uma categoria de complemento!");
        // One message for each refusal, in the order they were provoked: ceiling, category,
        // species. The final save adds none.
        EXPECT_EQ(seam.Texts(), QStringList({teto, categoria, especies}));
    });
    // 40000.00 + 18770.00 = 58770.00, so a line that lands exactly on the ceiling is accepted.
    EXPECT_EQ(linhas(27001), "J 5101/1 NFe 40000.00 D, C 777/1 NFP 18770.00 D");
    // The complement invoice: the farmer's, complement category, its one item.
    EXPECT_EQ(valor(QStringLiteral("select ne.complemento || ' ' || ne.sequencial_categoria_entrada || ' ' || nf.emitente || ' ' ||"
                                   " (select string_agg(i.id_especie_gado || 'x' || i.quantidade::int || '=' || i.valor_total::numeric(15,2), ',')"
                                   "    from orbex_pec.item_especie_nota i where i.sequencial_nota_entrada = ne.sequencial_nota_entrada)"
                                   " from orbex_pec.acerto_nota_fiscal anf"
                                   " join orbex_mat.nota_entrada ne on ne.sequencial_nota_entrada = anf.sequencial_nota_entrada"
                                   " join orbex_nfe.nota_fiscal nf on nf.id_nota_fiscal = ne.id_nota_fiscal"
                                   " join orbex_pec.acerto a on a.id_acerto = anf.id_acerto"
                                   " where a.id_ordem_compra_gado = 27001 and anf.tipo_nota = 'C'"))
                  .toString(),
              "1 2 1 1x1=18770.00");
}

// A key whose issuer differs from the farmer's registered CNPJ is refused; a typed
// key gives the line its series and number.
TEST_F(NotasDoAcerto, ChaveDeOutroCNPJRecusadaEChaveDigitadaDaSerieENumero) {
    // The registered document is reduced to its digits and padded to fourteen with zeros, the
    // width it takes up inside the key.
    const QString cadastrado =
        valor(QStringLiteral("select lpad(orbex.so_numero(cpf_cnpj), 14, '0') from orbex_ven.entidade where id_entidade = 234"))
            .toString();
    // The key carries the year and month of issue, so it is built from the current date at run
    // time and cannot be a constant.
    const QDate emissao = QDate::currentDate().addDays(-46);
    // State 52 (GO), YYMM of the issue date, the farmer's CNPJ, model 55, series 002,
    // number 5201, emission 1, code 27003, and its check digit.
    const QString semDigito = QStringLiteral("52") + emissao.toString(QStringLiteral("yyMM")) + cadastrado +
                              QStringLiteral("55002000005201100027003");
    // The digit is worked out over the 43 characters before it, which brings the key to its full
    // 44.
    const QString chave = semDigito + Modulo11(semDigito, 9, false);
    novoAcertoPJ(27002, [&](TF_ItemFaturamentoDetalhe& acerto) {
        seam.messages.clear();
        incluiLinha(acerto, [&](Dialogo& d) {
            escolhe(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"), 27003);
            d.b_NumeroNota->Click();
            // The key copied from the producer invoice carries another issuer, which is found when
            // the line is saved. The EAbort leaves the dialog open with the line still being
            // edited, so the key can be replaced below.
            EXPECT_THROW(d.B_Grava->Click(), db::EAbort);
            // A key with a wrong check digit, then the right one.
            campo(d, "CHAVE_ACESSO").SetAsString(semDigito + QStringLiteral("X"));
            // An X in the last place keeps the length right and makes only the check digit wrong.
            // This error is caught on leaving the edit, before any save.
            EXPECT_THROW(d.DBEdit10ChaveAcessoExit(d.DBEdit10ChaveAcesso), db::EAbort);
            campo(d, "CHAVE_ACESSO").SetAsString(chave);
            // Leaving the edit with a valid key also reads it: 002 becomes series 2, 000005201
            // becomes number 5201, and model 55 sets the code 5.
            d.DBEdit10ChaveAcessoExit(d.DBEdit10ChaveAcesso);
            EXPECT_EQ(campo(d, "SERIE").AsString(), "2");
            EXPECT_EQ(campo(d, "NUMERO_NOTA").AsInteger(), 5201);
            EXPECT_EQ(campo(d, "MODELO_DOCUMENTO_FISCAL").AsInteger(), 5);
            d.B_Grava->Click();
        });
        // Two messages for the two refusals; the corrected key and the save after it are silent.
        EXPECT_EQ(seam.Texts(),
                  QStringList({QStringLiteral("O CNPJ: 11222333000181 informado na chave de acesso diverge do CNPJ/CPF cadastrado na "
                                              "Propriedade rural ou Entidade: ") +
                                   cadastrado + QStringLiteral(" !"),
                               QStringLiteral("Chave de Acesso Inválida!")}));
    });
    // The value is still that of the chosen producer invoice; the typed key replaced the series
    // and number.
    EXPECT_EQ(linhas(27002), "J 5201/2 NFe 32400.00 D");
    // The corrected key is written back to the producer invoice, which held the one with the other
    // issuer.
    EXPECT_EQ(valor(QStringLiteral("select chave_acesso from orbex_pec.nota_fiscal_produtor where id_nota_fiscal_produtor = 27003"))
                  .toString(),
              chave);
}

// The plant's own NF-e: numbered by the company, its value suggested from what the
// farmer's invoices leave of the gross value, its items per species.
TEST_F(NotasDoAcerto, PropriaNumeradaPelaEmpresaComOValorQueFaltaESeusItens) {
    // The series is read from the company's parameters so that the expectation follows the
    // fixture.
    const QString serie =
        valor(QStringLiteral("select serie_materia_prima from orbex_ven.parametros where codigo_empresa = 1")).toString();
    novoAcertoPJ(27001, [&](TF_ItemFaturamentoDetalhe& acerto) {
        incluiTerceiro(acerto, 27001);
        // The search offers only the order's producer invoices no line holds yet.
        incluiLinha(acerto, [&](Dialogo& d) {
            // Filled inside the search's handler and compared after the click, once the search has
            // closed.
            QStringList oferecidas;
            // A handler of its own instead of escolhe, because the offered rows have to be read
            // before one is picked.
            seam.OnShowModal([&](QWidget&) {
                db::Query& q = F_PesquisaGlobal5->Query;
                for (q.First(); !q.Eof(); q.Next()) oferecidas << q.FieldByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).AsString();
                // The loop leaves the query at its end, so the row is located again; OK then takes
                // the row the cursor stands on.
                EXPECT_TRUE(q.Locate(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"), 27002));
                return int(ui::mrOk);
            });
            d.b_NumeroNota->Click();
            // Invoice 27001 is held by the line just saved, so 27002 is what remains of the
            // order's two.
            EXPECT_EQ(oferecidas, QStringList{QStringLiteral("27002")});
            d.B_Grava->Click();
        });
        seam.messages.clear();
        incluiLinha(acerto, [&](Dialogo& d) {
            // The type click alone has to supply model, species, series and number, which are
            // checked next with nothing typed.
            tipo(d, 2);
            EXPECT_EQ(campo(d, "ESPECIE").AsString(), "NFe");
            EXPECT_EQ(campo(d, "MODELO_DOCUMENTO_FISCAL").AsInteger(), 5);
            EXPECT_EQ(campo(d, "SERIE").AsString(), serie);
            // The number comes from the company's own numbering, so the test asks for a positive
            // one here and compares it with the generated invoice further down.
            EXPECT_GT(campo(d, "NUMERO_NOTA").AsInteger(), 0);
            EXPECT_EQ(d.GroupBoxEspecies->Caption(), "Itens");
            EXPECT_TRUE(d.pnlCategoria->Visible());
            EXPECT_FALSE(d.pnlICMS->Visible());
            // The number edit is locked because the company assigns the number of its own invoice.
            EXPECT_FALSE(d.DBEditNotaFiscal->Enabled());
            // 58770.00 gross less the farmer's 40000.00 and 15000.00.
            d.DBEditValorEnter(d.DBEditValor);
            EXPECT_EQ(campo(d, "VALOR").AsFloat(), 3770.00);
            especie(d.b_adicionaEspecie, [&](TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento& e) {
                // The species is picked through its search this time, not set by code, so a
                // further handler is queued from inside the species dialog.
                escolhe(QStringLiteral("Código"), 1);
                e.b_especie->Click();
                campoEspecie(e, "QUANTIDADE").SetAsInteger(2);
                campoEspecie(e, "VALOR_UNITARIO").SetAsFloat(1885);
                // 2 x 1885.00 = 3770.00, the value suggested above, so the species add up and the
                // save goes through.
                e.DBEditValorUnitarioExit(e.DBEditValorUnitario);
                e.B_Grava->Click();
            });
            d.B_Grava->Click();
        });
        EXPECT_EQ(seam.Texts(), QStringList());
    });
    // Four parts separated by spaces: number/series of the line, issuer, number of the generated
    // invoice, and its items.
    const QString propria = valor(QStringLiteral(
                                      "select anf.numero_nota || '/' || anf.serie || ' ' || nf.emitente || ' ' || nf.numero_documento || ' ' ||"
                                      " (select string_agg(i.id_especie_gado || 'x' || i.quantidade::int || '=' || i.valor_total::numeric(15,2), ',')"
                                      "    from orbex_pec.item_especie_nota i where i.sequencial_nota_entrada = ne.sequencial_nota_entrada)"
                                      " from orbex_pec.acerto_nota_fiscal anf"
                                      " join orbex_mat.nota_entrada ne on ne.sequencial_nota_entrada = anf.sequencial_nota_entrada"
                                      " join orbex_nfe.nota_fiscal nf on nf.id_nota_fiscal = ne.id_nota_fiscal"
                                      " join orbex_pec.acerto a on a.id_acerto = anf.id_acerto"
                                      " where a.id_ordem_compra_gado = 27001 and anf.tipo_nota = 'P'"))
                                .toString();
    const QStringList partes = propria.split(QLatin1Char(' '));
    // An ASSERT guards the indexing below: with no row found the text is empty and splits into a
    // single part.
    ASSERT_EQ(partes.size(), 4) << propria.toStdString();
    // The line and the generated invoice must carry the same number, whatever the numbering gave.
    EXPECT_EQ(partes[0], partes[2] + QStringLiteral("/") + serie);
    // Issuer 0 marks the plant's own invoice; the farmers' invoices are stored with 1.
    EXPECT_EQ(partes[1], "0");
    EXPECT_EQ(partes[3], "1x2=3770.00");
    // The own invoice's number is not known beforehand, so the lines are counted by their status:
    // two third-party lines and one own line.
    EXPECT_EQ(linhas(27001).count(QStringLiteral(" D")), 3);
}

// Deleting lines: an authorised or cancelled one stays; a third-party line waits for
// the valid own line; the own line goes with its typed invoice.
TEST_F(NotasDoAcerto, ExclusaoRespeitaASituacaoEOTerceiroPorUltimo) {
    // Sets the status of the own line's invoice straight in the database, the placeholder being
    // the status letter, so that deletion can be tried against states the dialogs here do not
    // produce.
    const QString situacaoPropria = QStringLiteral(
        "update orbex_nfe.nota_fiscal set situacao = '%1' where id_nota_fiscal = (select ne.id_nota_fiscal"
        " from orbex_pec.acerto_nota_fiscal anf join orbex_mat.nota_entrada ne on ne.sequencial_nota_entrada = anf.sequencial_nota_entrada"
        " join orbex_pec.acerto a on a.id_acerto = anf.id_acerto where a.id_ordem_compra_gado = 27001 and anf.tipo_nota = 'P')");
    novoAcertoPJ(27001, [&](TF_ItemFaturamentoDetalhe& acerto) {
        incluiTerceiro(acerto, 27001);
        incluiLinha(acerto, [&](Dialogo& d) {
            tipo(d, 2);
            // 10000.00 fits in the 18770.00 that the third-party line leaves, and one head at the
            // same price makes the species match.
            campo(d, "VALOR").SetAsFloat(10000);
            especie(d.b_adicionaEspecie, [&](TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento& e) {
                campoEspecie(e, "ID_ESPECIE_GADO").SetAsInteger(1);
                campoEspecie(e, "VALOR_UNITARIO").SetAsFloat(10000);
                e.DBEditValorUnitarioExit(e.DBEditValorUnitario);
                e.B_Grava->Click();
            });
            d.B_Grava->Click();
        });
        ASSERT_EQ(acerto.Q_AcertoNotaFiscal.RecordCount(), 2);
        // The invoice's number is taken down before the deletion, as afterwards there is no line
        // left to find it through.
        const qint64 notaPropria =
            valor(QStringLiteral("select anf.sequencial_nota_entrada from orbex_pec.acerto_nota_fiscal anf join orbex_pec.acerto a"
                                 " on a.id_acerto = anf.id_acerto where a.id_ordem_compra_gado = 27001 and anf.tipo_nota = 'P'"))
                .toLongLong();
        auto exclui = [&](const char* tipoNota) {
            // The query is closed and opened again so that the status just changed in the database
            // is what the delete button sees.
            acerto.Q_AcertoNotaFiscal.Close();
            acerto.Q_AcertoNotaFiscal.Open();
            // A failed ASSERT returns from this lambda alone, so nothing is clicked on the wrong
            // row; where a throw is expected, the missing exception then fails the caller as well.
            ASSERT_TRUE(acerto.Q_AcertoNotaFiscal.Locate(QStringLiteral("TIPO_NOTA"), QString::fromLatin1(tipoNota)));
            acerto.SpeedButton19->Click();
        };
        seam.messages.clear();
        base.exec(situacaoPropria.arg(QLatin1Char('A')));
        EXPECT_THROW(exclui("P"), db::EAbort);
        base.exec(situacaoPropria.arg(QLatin1Char('C')));
        EXPECT_THROW(exclui("P"), db::EAbort);
        // Back to D, so the own line counts as valid again and the refusal below comes from the
        // order of deletion, not from a status.
        base.exec(situacaoPropria.arg(QLatin1Char('D')));
        EXPECT_THROW(exclui("J"), db::EAbort);
        EXPECT_EQ(seam.Texts(),
                  QStringList({"Atenção! Operação não permitida a Nota Fiscal está Autorizada!",
                               "Atenção! Operação não permitida a Nota Fiscal está Cancelada!",
                               "Atenção! Operação não permitida, primeiro exclua as Notas Terceiro Complemento ou Própria!"}));
        // The three refusals deleted nothing.
        EXPECT_EQ(acerto.Q_AcertoNotaFiscal.RecordCount(), 2);
        // The own line goes first. Once it is gone, the third-party line that was refused above
        // can be deleted too.
        exclui("P");
        // The incoming invoice is looked up by the number kept earlier, which shows that it was
        // deleted along with the line and not left behind.
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada = %1").arg(notaPropria))
                      .toInt(),
                  0);
        exclui("J");
        EXPECT_TRUE(acerto.Q_AcertoNotaFiscal.IsEmpty());
    });
    EXPECT_EQ(linhas(27001), "");
    // The lines are counted on their own as well, because linhas joins the invoices and would also
    // come back empty if a line had stayed without one.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.acerto_nota_fiscal anf join orbex_pec.acerto a"
                                   " on a.id_acerto = anf.id_acerto where a.id_ordem_compra_gado = 27001"))
                  .toInt(),
              0);
}

// A natural person's settlement of order 27003 (two farms): with the farm chosen and
// nothing saved yet, linking a producer invoice saves the header first; unlinking
// frees it; once a batch is in, both are refused.
TEST_F(NotasDoAcerto, VinculoDaNotaDoProdutorGravaOCabecalhoEComLotesEhRecusado) {
    // The screens are opened step by step here, since novoAcertoPJ would tick the legal-entity box
    // and bring in the batch, and this test needs a natural person's settlement that starts
    // without one.
    TF_FaturamentoEntrada* janela = F_FaturamentoEntrada;
    janela->Pesquisa()->AdrockDateTimeEdit1->SetDate(QDate::currentDate().addDays(-45));
    janela->Pesquisa()->SpeedButton1->Click();
    // The order must be the current row of the search result, because the click on B_Altera at the
    // end opens the detail for that row.
    ASSERT_TRUE(janela->MainTable.Locate(QStringLiteral("Número Ordem Compra"), 27003));
    bool mostrado = false;
    // The outer handler serves the billing detail and queues the inner one for the settlement,
    // which opens when the detail's own button is clicked below.
    seam.OnShowModal([&](QWidget& form) {
        auto& detalhe = dynamic_cast<TF_FaturamentoDetalhe&>(form);
        seam.OnShowModal([&](QWidget& item) {
            mostrado = true;
            auto& acerto = dynamic_cast<TF_ItemFaturamentoDetalhe&>(item);
            db::Query& a = detalhe.Q_Acerto;
            // The header is still an unsaved new record at this point, so the link that follows
            // has no settlement to point to until the header is saved.
            EXPECT_EQ(a.State(), db::DataSetState::Insert);
            EXPECT_TRUE(acerto.TabSheet6->TabVisible());
            a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetAsInteger(317);
            escolhe(QStringLiteral("Chave"), 27004);
            // Linking needs the settlement's id, so the click first posts the header with the
            // chosen farm. The queries that follow find it in the database.
            acerto.SpeedButton18->Click();
            // The header alone: no incoming invoice yet.
            EXPECT_EQ(valor(QStringLiteral("select id_propriedade_rural || ' ' || coalesce(sequencial_nota_entrada::text, '-')"
                                           " from orbex_pec.acerto where id_ordem_compra_gado = 27003"))
                          .toString(),
                      "317 -");
            EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.nota_fiscal_produtor n join orbex_pec.acerto a"
                                           " on a.id_acerto = n.id_acerto where n.id_nota_fiscal_produtor = 27004"))
                          .toInt(),
                      1);
            EXPECT_EQ(acerto.Q_NotaFiscalProdutor.RecordCount(), 1);
            acerto.SpeedButton20->Click();
            EXPECT_TRUE(acerto.Q_NotaFiscalProdutor.IsEmpty());
            // Unlinking clears the reference on the producer invoice, so it is free to be picked
            // again, as the next step does.
            EXPECT_TRUE(valor(QStringLiteral("select id_acerto from orbex_pec.nota_fiscal_produtor where id_nota_fiscal_produtor = 27004"))
                            .isNull());
            // With a batch in, neither way.
            escolhe(QStringLiteral("Chave"), 27004);
            // Linked a second time so that, once the batch is in, there is a link which the
            // refused unlinking has to leave alone.
            acerto.SpeedButton18->Click();
            escolhe(QStringLiteral("Lote"), 27003);
            acerto.SpeedButton4->Click();
            EXPECT_EQ(acerto.Q_LotesAbatidos.RecordCount(), 1);
            seam.messages.clear();
            // No search handler is queued: the refusal comes before the search would open.
            EXPECT_THROW(acerto.SpeedButton18->Click(), db::EAbort);
            // The refusal also moves the user to another page of the settlement.
            EXPECT_EQ(acerto.PageControl2->ActivePage(), acerto.TabSheet5);
            EXPECT_THROW(acerto.SpeedButton20->Click(), db::EAbort);
            // The two refusals have slightly different wording and punctuation, so each text is
            // matched exactly.
            EXPECT_EQ(seam.Texts(), QStringList({"Operação não permitida! \rExistem Lotes Abatidos para este acerto!",
                                                 "Operação não permitida! \rExistem Lotes abatidos para este acerto."}));
            // The close handler is taken off so that no close check runs on the half-finished
            // settlement; the billing detail gets the same treatment below.
            acerto.OnCloseQuery = nullptr;
            return int(ui::mrCancel);
        });
        detalhe.SpeedButton4->Click();
        detalhe.OnCloseQuery = nullptr;
        return int(ui::mrCancel);
    });
    janela->B_Altera->Click();
    // If the settlement never opened, none of the checks above ran, so the flag is tested and the
    // messages collected are printed as a clue.
    EXPECT_TRUE(mostrado) << seam.Texts().join(QLatin1Char('|')).toStdString();
    // The link made before the batch is still there after both refusals.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.nota_fiscal_produtor where id_acerto is not null"
                                   " and id_ordem_compra_gado = 27003"))
                  .toInt(),
              1);
}

// A failure in the database's invoice generation undoes the line: nothing is written,
// and the line saved again afterwards is written once.
TEST_F(NotasDoAcerto, FalhaNaGeracaoDaNotaDesfazALinhaEAGravacaoSeguinteAEscreveUmaVez) {
    novoAcertoPJ(27001, [&](TF_ItemFaturamentoDetalhe& acerto) {
        // The real procedure is set aside under another name and one that raises an error takes
        // its place. It runs after the line's invoice has been generated, so the failure comes
        // when there is already work to undo.
        base.exec(QStringLiteral("alter procedure orbex_pec.pkg_acerto__rateio_funrural_tributacao(numeric)"
                                 " rename to rateio_guardado;"
                                 "create procedure orbex_pec.pkg_acerto__rateio_funrural_tributacao(p numeric) language plpgsql"
                                 " as $$ begin raise exception 'rateio indisponível'; end $$"));
        incluiLinha(acerto, [&](Dialogo& d) {
            escolhe(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"), 27001);
            d.b_NumeroNota->Click();
            // The database's own error reaches the caller as EDatabaseError, not as the EAbort
            // used for refusals by a rule.
            EXPECT_THROW(d.B_Grava->Click(), db::EDatabaseError);
            EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.acerto_nota_fiscal where id_nota_fiscal_produtor = 27001"))
                          .toInt(),
                      0);
            // The incoming invoice generated before the failure must be gone as well, not just the
            // settlement line.
            EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.nota_entrada where id_ordem_compra_gado = 27001 and acerto_pessoa_juridica = 1")).toInt(), 0);
            // The failing procedure is dropped first because the old name has to be free before
            // the real one can take it back.
            base.exec(QStringLiteral("drop procedure orbex_pec.pkg_acerto__rateio_funrural_tributacao(numeric);"
                                     "alter procedure orbex_pec.rateio_guardado(numeric)"
                                     " rename to pkg_acerto__rateio_funrural_tributacao"));
            // Saved again from the same open dialog with nothing retyped, so the failure must have
            // left the line's values and its pending state in place.
            d.B_Grava->Click();
        });
    });
    EXPECT_EQ(linhas(27001), "J 5101/1 NFe 40000.00 D");
    // Counted apart from the lines: an invoice left over from the failed attempt would make this
    // 2.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.nota_entrada where id_ordem_compra_gado = 27001"
                                   " and acerto_pessoa_juridica = 1"))
                  .toInt(),
              1);
}

// Species lines of the plant's own invoice: a quantity is required under an ordinary
// category; under a complement category the line carries only its total.
TEST_F(NotasDoAcerto, EspecieSemQuantidadeSoNaCategoriaDeComplemento) {
    novoAcertoPJ(27001, [&](TF_ItemFaturamentoDetalhe& acerto) {
        incluiTerceiro(acerto, 27001);
        // Both producer invoices are in, so 58770.00 - 40000.00 - 15000.00 leaves the 3770.00 used
        // below.
        incluiTerceiro(acerto, 27002);
        seam.messages.clear();
        incluiLinha(acerto, [&](Dialogo& d) {
            tipo(d, 2);
            campo(d, "VALOR").SetAsFloat(3770);
            especie(d.b_adicionaEspecie, [&](TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento& e) {
                EXPECT_FALSE(e.categoriaComplemento);
                // Under an ordinary category the total is worked out from quantity and unit value,
                // so it cannot be typed.
                EXPECT_TRUE(e.DBEditValorTotal->ReadOnly());
                campoEspecie(e, "ID_ESPECIE_GADO").SetAsInteger(1);
                campoEspecie(e, "QUANTIDADE").SetAsInteger(0);
                campoEspecie(e, "VALOR_UNITARIO").SetAsFloat(1770);
                // Refused for the zero quantity with a message and no exception; the dialog stays
                // open and the same row is corrected next.
                e.B_Grava->Click();
                campoEspecie(e, "QUANTIDADE").SetAsInteger(1);
                // Leaving the quantity works the total out again: 1 x 1770.00 = 1770.00.
                e.DBEditQuantidadeExit(e.DBEditQuantidade);
                e.B_Grava->Click();
            });
            campo(d, "CATEGORIA_NOTA_PROPRIA").SetAsInteger(2);
            // The category is set directly in the field, so its exit handler is called to look it
            // up. The species dialog opened next then works under the complement rules.
            d.DBEditCategoriaExit(d.DBEditCategoria);
            EXPECT_EQ(campo(d, "DESCRICAO_CATEGORIA").AsString(), "COMPLEMENTO DE COMPRA DE GADO");
            especie(d.b_adicionaEspecie, [&](TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento& e) {
                EXPECT_TRUE(e.categoriaComplemento);
                EXPECT_FALSE(e.DBEditValorTotal->ReadOnly());
                // Under a complement category a new row starts with quantity 0 and is accepted
                // that way, while the typed total carries the whole amount.
                EXPECT_EQ(campoEspecie(e, "QUANTIDADE").AsInteger(), 0);
                campoEspecie(e, "ID_ESPECIE_GADO").SetAsInteger(1);
                campoEspecie(e, "VALOR_TOTAL").SetAsFloat(2000);
                e.B_Grava->Click();
            });
            // 1770.00 + 2000.00 = 3770.00, so rows entered under either category count together
            // towards the line's value.
            d.B_Grava->Click();
        });
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral(
                                    "Atenção! É necessário informar a quantidade, a Categoria Informada não é de Nota de Complemento")});
    });
    // The second row keeps quantity and unit value at zero beside its total of 2000.00: the total
    // is stored as typed and not worked out from the other two.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(e.quantidade || 'x' || e.valor_unitario::numeric(15,2) || '=' ||"
                                   " e.valor_total, ',' order by e.id_acerto_especie_complemento)"
                                   " from orbex_pec.acerto_especie_complemento e join orbex_pec.acerto a on a.id_acerto = e.id_acerto"
                                   " where a.id_ordem_compra_gado = 27001"))
                  .toString(),
              "1x1770.00=1770.00,0x0.00=2000.00");
}

// Deleting a line whose invoice has payable titles takes the titles and their payment
// lines with it.
TEST_F(NotasDoAcerto, ExclusaoDaLinhaLevaOsTitulosDaNota) {
    novoAcertoPJ(27001, [&](TF_ItemFaturamentoDetalhe& acerto) {
        incluiTerceiro(acerto, 27001);
        // Read while the line still exists, since the line is the way to the invoice's number.
        const QString nota = valor(QStringLiteral("select sequencial_nota_entrada from orbex_pec.acerto_nota_fiscal"
                                                  " where id_nota_fiscal_produtor = 27001"))
                                 .toString();
        base.exec(QStringLiteral("insert into orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto,"
                                 "  sequencial_nota_entrada, sequencial_especie_titulo, codigo_empenho, data, valor, situacao_pagamento)"
                                 " select 27001, id_acerto, sequencial_nota_entrada, 3, 3101, current_date + 30, 40000, 'C'"
                                 "   from orbex_pec.acerto_nota_fiscal where id_nota_fiscal_produtor = 27001"));
        // The insert above touches only the payment line, yet one title must exist already, so the
        // database creates it. The ASSERT makes sure there is something for the deletion to
        // remove.
        ASSERT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_nota_entrada = %1").arg(nota)).toInt(),
                  1);
        acerto.Q_AcertoNotaFiscal.First();
        acerto.SpeedButton19->Click();
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_nota_entrada = %1").arg(nota)).toInt(),
                  0);
        // The payment line must go together with the title it gave rise to.
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.acerto_forma_pagamento where id_acerto_forma_pagamento = 27001"))
                      .toInt(),
                  0);
        EXPECT_TRUE(acerto.Q_AcertoNotaFiscal.IsEmpty());
    });
}

// The document model decides the species and the access key of third-party and
// complement lines; a complement's entry may not come before its issue.
TEST_F(NotasDoAcerto, ModeloDecideEspecieEChaveEComplementoNaoEntraAntesDeEmitido) {
    const QString chave =
        valor(QStringLiteral("select chave_acesso from orbex_pec.nota_fiscal_produtor where id_nota_fiscal_produtor = 27001")).toString();
    novoAcertoPJ(27001, [&](TF_ItemFaturamentoDetalhe& acerto) {
        incluiLinha(acerto, [&](Dialogo& d) {
            escolhe(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR"), 27001);
            d.b_NumeroNota->Click();
            // Model 5 comes last on purpose: the producer invoice starts with it, so the earlier
            // rows show the key being taken away and the last shows it restored. The line is then
            // saved in that state.
            const struct {
                int modelo;
                const char* especie;
                bool comChave;
            } casos[] = {{6, "NF", false}, {1, "NFP", false}, {4, "NFP", false}, {5, "NFe", true}};
            for (const auto& c : casos) {
                SCOPED_TRACE(c.modelo);
                campo(d, "MODELO_DOCUMENTO_FISCAL").SetAsInteger(c.modelo);
                // The model is set in the field, so the handler that runs when the list closes is
                // called to apply species, key panel and key.
                d.DBLookupComboBox1CloseUp(d.DBLookupComboBox1);
                EXPECT_EQ(campo(d, "ESPECIE").AsString(), QString::fromLatin1(c.especie));
                EXPECT_EQ(d.pnlChaveAcesso->Visible(), c.comChave);
                EXPECT_EQ(d.DBEdit10ChaveAcesso->Enabled(), c.comChave);
                // The chosen producer invoice's key comes back with model 55.
                EXPECT_EQ(campo(d, "CHAVE_ACESSO").AsString(), c.comChave ? chave : QString());
            }
            // After the four changes of model the line is complete again and saves without a
            // refusal.
            d.B_Grava->Click();
        });
        seam.messages.clear();
        incluiLinha(acerto, [&](Dialogo& d) {
            tipo(d, 1);
            // A complement of model 55 shows its key edit, empty: the farmer's key is typed.
            campo(d, "MODELO_DOCUMENTO_FISCAL").SetAsInteger(5);
            d.DBLookupComboBox1CloseUp(d.DBLookupComboBox1);
            EXPECT_EQ(campo(d, "ESPECIE").AsString(), "NFe");
            EXPECT_TRUE(d.DBEdit10ChaveAcesso->Enabled());
            // No producer invoice was chosen for this line, so there is no key to bring back,
            // unlike the model 55 case above.
            EXPECT_TRUE(campo(d, "CHAVE_ACESSO").IsNull());
            campo(d, "DATA_EMISSAO").SetAsDateTime(QDateTime(QDate(2026, 3, 10), QTime()));
            // One day before the issue date, the smallest step between dates that breaks the rule.
            campo(d, "DATA_ENTRADA").SetAsDateTime(QDateTime(QDate(2026, 3, 9), QTime()));
            // The date is the first thing refused: the line has no value and no species yet, and
            // still no other message appears.
            EXPECT_THROW(d.B_Grava->Click(), db::EAbort);
            d.B_Sair->Click();
        });
        // One message in the list, so leaving the dialog afterwards raised nothing more.
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Data da Emissão é maior do que a data de Entrada! ")});
    });
    // The line went with the last model, and the producer invoice took it too.
    EXPECT_EQ(linhas(27001), "J 5101/1 NFe 40000.00 D");
}

}  // namespace
