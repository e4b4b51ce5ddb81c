// The payment lines of an order's settlements, on the demo plant's order 24528: its
// closed settlement 40028 (net 106.988,88, company 1) pays in two lines of 53.494,44
// (26101 at 15 days, 26102 at 30 days). The tests open the list "Acerto" as the lot
// panel's button does, the settlement's detail from it and the line editor from the
// detail, each through the scripted seam, and read back what was stored.
//
// Terms: 1 cash (0 days), 2 15 days, 3 30 days; 28010 and 28011 of 10 and 11 days and
// 99 with a typed due date are added here. Budget items: cash 3101, term 26101,
// transfer 3102 (company 1's empenho_transferencia).

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/purchase/U_Acerto.h"
#include "src/purchase/U_AcertoDetalhe.h"
#include "src/purchase/U_AcertoDetalheItem.h"
#include "tests/purchase/FixtureOrdemCompra.h"

namespace {

using testsupport::GravacaoOrdemCompra;

constexpr qint64 kOrdem = 24528;
constexpr qint64 kAcerto = 40028;

class AcertoOrdemCompra : public GravacaoOrdemCompra {
protected:
    void SetUp() override {
        GravacaoOrdemCompra::SetUp();
        base.exec(QStringLiteral(
            "insert into orbex_mat.forma_pagamento (codigo_forma_pagamento, forma_pagamento, dias, a_vista) values"
            "  (28010, '10 DIAS', 10, 0), (28011, '11 DIAS', 11, 0), (99, 'VENCIMENTO INFORMADO', null, 0)"));
        setServerClock([] { return QDateTime(QDate(2026, 12, 10), QTime(9, 30)); });
    }

    // Opens the list of the order and, in it, the detail of its first settlement;
    // `passos` works in the detail.
    void noDetalhe(const std::function<void(TF_AcertoDetalhe&)>& passos) {
        bool aberto = false;
        seam.OnShowModal([&](QWidget& janela) {
            auto& lista = dynamic_cast<TF_Acerto&>(janela);
            idsLista.clear();
            for (lista.MainTable.First(); !lista.MainTable.Eof(); lista.MainTable.Next())
                idsLista << lista.MainTable.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger();
            lista.MainTable.First();
            if (!lista.MainTable.IsEmpty()) {
                seam.OnShowModal([&](QWidget& d) {
                    aberto = true;
                    passos(dynamic_cast<TF_AcertoDetalhe&>(d));
                    return static_cast<int>(ui::mrOk);
                });
                lista.B_Altera->Click();
            }
            return static_cast<int>(ui::mrOk);
        });
        F_Acerto = ui::Create<TF_Acerto>(nullptr);
        F_Acerto->FIdOrdemCompraGado = static_cast<double>(kOrdem);
        F_Acerto->ShowModal();
        F_Acerto->Free();
        F_Acerto = nullptr;
        EXPECT_TRUE(aberto);
    }

    // The line editor opened by one of the detail's buttons; `passos` types and saves.
    void noItem(ui::TSpeedButton* botao, const std::function<void(TF_AcertoDetalheItem&)>& passos) {
        bool aberto = false;
        seam.OnShowModal([&](QWidget& janela) {
            aberto = true;
            auto& item = dynamic_cast<TF_AcertoDetalheItem&>(janela);
            passos(item);
            if (item.MainTable != nullptr && forms::EmEdicao(*item.MainTable)) item.MainTable->Cancel();
            return static_cast<int>(ui::mrCancel);
        });
        botao->Click();
        EXPECT_TRUE(aberto);
        EXPECT_EQ(F_AcertoDetalheItem, nullptr);
    }

    static void forma(TF_AcertoDetalheItem& e, qint64 codigo) {
        e.MainTable->FieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).SetAsInteger(codigo);
        e.DBEdit1Exit(e.DBEdit1);
    }
    static void porcentagem(TF_AcertoDetalheItem& e, double valor) {
        e.MainTable->FieldByName(QStringLiteral("PERCENTAGEM")).SetAsFloat(valor);
        e.DBEdit3Exit(e.DBEdit3);
    }
    static bool grava(TF_AcertoDetalheItem& e) {
        try {
            e.B_Grava->Click();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    static QList<qint64> linhas(TF_AcertoDetalhe& d) {
        QList<qint64> ids;
        for (d.Q_FormaPagamento.First(); !d.Q_FormaPagamento.Eof(); d.Q_FormaPagamento.Next())
            ids << d.Q_FormaPagamento.FieldByName(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO")).AsInteger();
        return ids;
    }
    QStringList textos() const {
        QStringList t;
        for (const ui::Message& m : seam.messages) t << m.text;
        return t;
    }

    QList<qint64> idsLista;
};

// Only closed settlements ('C') are listed and only their lines in situation 'C'; the
// settlement's figures are shown read-only.
TEST_F(AcertoOrdemCompra, SoAcertosELinhasNaSituacaoC) {
    base.exec(QStringLiteral(
        "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data, situacao_acerto) values"
        "  (28190, 24528, '2026-12-01', 'A');"
        "insert into orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento,"
        "  sequencial_especie_titulo, codigo_empenho, data, percentagem, valor, situacao_pagamento) values"
        "  (28191, 40028, 1, 3, 3101, '2026-12-20', 0, 10, 'E')"));
    noDetalhe([&](TF_AcertoDetalhe& d) {
        EXPECT_EQ(linhas(d), (QList<qint64>{26101, 26102}));
        EXPECT_TRUE(d.DBEdit1->ReadOnly());
        EXPECT_TRUE(d.DBMemo1->ReadOnly());
        EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("VALOR_LIQUIDO")).DisplayText(), QStringLiteral("106.988,88"));
    });
    EXPECT_EQ(idsLista, (QList<qint64>{kAcerto}));
}

// A new line at 15 days: due on the server's date plus 15 days, the term item, the
// value from the percentage; it is stored with its own key, the settlement and 'C',
// and listed again.
TEST_F(AcertoOrdemCompra, NovaLinhaGravadaComChaveAcertoESituacao) {
    qint64 nova = 0;
    noDetalhe([&](TF_AcertoDetalhe& d) {
        noItem(d.SpeedButton1, [&](TF_AcertoDetalheItem& e) {
            forma(e, 2);
            db::Query& l = *e.MainTable;
            EXPECT_EQ(l.FieldByName(QStringLiteral("Forma Pagamento")).AsString(), QStringLiteral("15 DIAS"));
            EXPECT_EQ(l.FieldByName(QStringLiteral("DATA")).AsDateTime().date(), QDate(2026, 12, 25));
            EXPECT_FALSE(e.AdrockDBDateTimeEdit1->Enabled());
            EXPECT_EQ(l.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsInteger(), 26101);
            EXPECT_EQ(l.FieldByName(QStringLiteral("Empenho")).AsString(), QStringLiteral("COMPRA DE GADO A PRAZO"));
            l.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).SetAsInteger(3);
            porcentagem(e, 25);
            EXPECT_DOUBLE_EQ(l.FieldByName(QStringLiteral("VALOR")).AsFloat(), 26747.22);
            EXPECT_TRUE(grava(e));
        });
        QList<qint64> ids = linhas(d);
        ids.removeAll(26101);
        ids.removeAll(26102);
        ASSERT_EQ(ids.size(), 1);
        nova = ids.front();
    });
    EXPECT_EQ(valor(QStringLiteral("select id_acerto || '|' || situacao_pagamento || '|' || codigo_forma_pagamento || '|' ||"
                                   " to_char(data, 'DD/MM/YYYY') || '|' || percentagem::numeric(9,2) || '|' || valor || '|' ||"
                                   " codigo_empenho from orbex_pec.acerto_forma_pagamento where id_acerto_forma_pagamento = %1")
                        .arg(nova))
                  .toString(),
              QStringLiteral("40028|C|2|25/12/2026|25.00|26747.22|26101"));
    // Stored under the settlement's invoice, as the billing's lines of that invoice.
    EXPECT_EQ(valor(QStringLiteral("select count(1) from orbex_pec.acerto_forma_pagamento f join orbex_pec.acerto a"
                                   " on a.id_acerto = f.id_acerto and a.sequencial_nota_entrada = f.sequencial_nota_entrada"
                                   " where f.id_acerto_forma_pagamento = %1")
                        .arg(nova))
                  .toInt(),
              1);
}

// The due date is typed only with term 99, also after another term was chosen; an
// existing line opens with its date locked unless its term is 99.
TEST_F(AcertoOrdemCompra, FormaNoventaENoveDeixaOVencimentoAoUsuario) {
    noDetalhe([&](TF_AcertoDetalhe& d) {
        noItem(d.SpeedButton1, [&](TF_AcertoDetalheItem& e) {
            forma(e, 3);
            EXPECT_FALSE(e.AdrockDBDateTimeEdit1->Enabled());
            EXPECT_TRUE(e.AdrockDBDateTimeEdit1->ReadOnly());
            forma(e, 99);
            EXPECT_TRUE(e.AdrockDBDateTimeEdit1->Enabled());
            EXPECT_FALSE(e.AdrockDBDateTimeEdit1->ReadOnly());
            EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("Forma Pagamento")).AsString(),
                      QStringLiteral("VENCIMENTO INFORMADO"));
        });
        noItem(d.SpeedButton5, [&](TF_AcertoDetalheItem& e) { EXPECT_FALSE(e.AdrockDBDateTimeEdit1->Enabled()); });
    });
    base.exec(QStringLiteral("update orbex_pec.acerto_forma_pagamento set codigo_forma_pagamento = 99"
                             " where id_acerto_forma_pagamento = 26101"));
    noDetalhe([&](TF_AcertoDetalhe& d) {
        noItem(d.SpeedButton5, [&](TF_AcertoDetalheItem& e) { EXPECT_TRUE(e.AdrockDBDateTimeEdit1->Enabled()); });
    });
}

// 10 days is still cash, 11 days is a term; a transfer purchase takes the company's
// transfer item whatever the term.
TEST_F(AcertoOrdemCompra, EmpenhoPelaFormaNaBordaDosDezDiasEDeTransferencia) {
    struct Caso {
        qint64 forma;
        bool transferencia;
        qint64 empenho;
    };
    const Caso casos[] = {{28010, false, 3101}, {28011, false, 26101}, {1, false, 3101}, {28011, true, 3102}, {1, true, 3102}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.forma << (c.transferencia ? " transferência" : ""));
        base.exec(QStringLiteral("update orbex_pec.ordem_compra_gado set compra_transferencia = %1 where id_ordem_compra_gado = 24528")
                      .arg(c.transferencia ? 1 : 0));
        noDetalhe([&](TF_AcertoDetalhe& d) {
            noItem(d.SpeedButton1, [&](TF_AcertoDetalheItem& e) {
                forma(e, c.forma);
                EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsInteger(), c.empenho);
            });
        });
    }
}

// A percentage fills the value only while the value is empty or 0; a typed value stays.
TEST_F(AcertoOrdemCompra, PorcentagemSoPreencheValorVazio) {
    noDetalhe([&](TF_AcertoDetalhe& d) {
        noItem(d.SpeedButton1, [&](TF_AcertoDetalheItem& e) {
            db::Field& v = e.MainTable->FieldByName(QStringLiteral("VALOR"));
            v.SetAsFloat(1000);
            porcentagem(e, 50);
            EXPECT_DOUBLE_EQ(v.AsFloat(), 1000);
            v.SetAsFloat(0);
            porcentagem(e, 10);
            EXPECT_DOUBLE_EQ(v.AsFloat(), 10698.89);
        });
        // Altering a stored line: its value stays when its percentage changes.
        noItem(d.SpeedButton5, [&](TF_AcertoDetalheItem& e) {
            porcentagem(e, 10);
            EXPECT_DOUBLE_EQ(e.MainTable->FieldByName(QStringLiteral("VALOR")).AsFloat(), 53494.44);
        });
    });
}

// Under the unified chart the item must be a leaf account of the company or of a
// company it is a branch of; otherwise nothing is stored.
TEST_F(AcertoOrdemCompra, PlanoDeContasUnificadoRecusaContaForaDaEmpresa) {
    base.exec(QStringLiteral("update orbex.config_orbex set plano_contas_unificado = 1;"
                             "update orbex_ger.empenho set ativo = 1, tipo_empenho_financeiro = 1 where codigo_empenho = 26101"));
    struct Caso {
        const char* nome;
        const char* contas;
        bool grava;
    };
    const Caso casos[] = {
        {"sem conta", "", false},
        {"conta de outra empresa", "insert into orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta) values (28001, 2, 26101)",
         false},
        {"conta da matriz da filial",
         "insert into orbex_fis.filial (codigo_empresa, codigo_empresa_filial) values (2, 1)", true},
        {"conta com filhas",
         "insert into orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta, id_conta_pai) values (28002, 2, 1, 28001)",
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.contas) base.exec(QString::fromUtf8(c.contas));
        seam.messages.clear();
        bool gravou = false;
        noDetalhe([&](TF_AcertoDetalhe& d) {
            noItem(d.SpeedButton1, [&](TF_AcertoDetalheItem& e) {
                EXPECT_EQ(e.Label6->Caption(), QStringLiteral("Conta Contábil"));
                forma(e, 2);
                e.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).SetAsInteger(3);
                porcentagem(e, 1);
                gravou = grava(e);
            });
        });
        EXPECT_EQ(gravou, c.grava);
        EXPECT_EQ(textos(), c.grava ? QStringList{}
                                    : QStringList{QStringLiteral(
                                          "Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                          "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ")});
        EXPECT_EQ(valor(QStringLiteral("select count(1) from orbex_pec.acerto_forma_pagamento where id_acerto = 40028")).toInt(),
                  c.grava ? 3 : 2);
        if (c.grava)
            base.exec(QStringLiteral("delete from orbex_pec.acerto_forma_pagamento where id_acerto = 40028"
                                     " and id_acerto_forma_pagamento not in (26101, 26102)"));
    }
}

// The item search lists the group's active financial items; under the unified chart
// only leaf accounts of the company or of the company it is a branch of.
TEST_F(AcertoOrdemCompra, PesquisaDeEmpenhoPeloGrupoEPeloPlanoUnificado) {
    F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
    base.exec(QStringLiteral(
        "insert into orbex_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) values"
        "  (28030, 'INATIVO', 31, 0, 1), (28031, 'SEM FINANCEIRO', 31, 1, 0), (28032, 'OUTRO GRUPO', 41, 1, 1);"
        "insert into orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta, id_conta_pai) values"
        "  (28040, 1, 3101, null), (28041, 2, 26101, null), (28042, 3, 3102, null),"
        "  (28043, 1, 28031, null);"
        "insert into orbex_fis.filial (codigo_empresa, codigo_empresa_filial) values (2, 1)"));
    QStringList oferecidos;
    auto escolhe = [&](qint64 codigo) {
        seam.OnShowModal([&oferecidos, codigo](QWidget&) {
            oferecidos.clear();
            db::Query& q = F_PesquisaGlobal5->Query;
            for (int linha = 0; linha < q.RecordCount(); ++linha) oferecidos << q.RowValue(linha, 0).toString();
            EXPECT_TRUE(q.Locate(QStringLiteral("Código"), codigo));
            return static_cast<int>(ui::mrOk);
        });
    };
    for (const bool unificado : {false, true}) {
        SCOPED_TRACE(unificado ? "plano unificado" : "grupo");
        base.exec(QStringLiteral("update orbex.config_orbex set plano_contas_unificado = %1").arg(unificado ? 1 : 0));
        noDetalhe([&](TF_AcertoDetalhe& d) {
            noItem(d.SpeedButton1, [&](TF_AcertoDetalheItem& e) {
                escolhe(26101);
                int f3 = ui::VK_F3;
                e.DBEdit2KeyDown(e.DBEdit2, f3, {});
                oferecidos.sort();
                EXPECT_EQ(oferecidos, unificado ? (QStringList{"26101", "3101"}) : (QStringList{"26101", "3101", "3102"}));
                EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsInteger(), 26101);
                EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("Empenho")).AsString(), QStringLiteral("COMPRA DE GADO A PRAZO"));
            });
        });
    }
    F_PesquisaGlobal5->Free();
    F_PesquisaGlobal5 = nullptr;
}

// The item's exit refuses an inactive item and one not enabled for finance.
TEST_F(AcertoOrdemCompra, EmpenhoDesativadoOuForaDoFinanceiro) {
    base.exec(QStringLiteral("insert into orbex_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo,"
                             " tipo_empenho_financeiro) values (28020, 'DESATIVADO', 31, 0, 1), (28021, 'SEM FINANCEIRO', 31, 1, 0)"));
    noDetalhe([&](TF_AcertoDetalhe& d) {
        noItem(d.SpeedButton1, [&](TF_AcertoDetalheItem& e) {
            for (const auto& [codigo, texto] : {std::pair{28020, "Empenho Desativado!!"},
                                                std::pair{28021, "Empenho não ativado para Financeiro!!"}}) {
                seam.messages.clear();
                e.MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsInteger(codigo);
                e.DBEdit2->SetText(QString::number(codigo));
                EXPECT_THROW(e.DBEdit2Exit(e.DBEdit2), db::EAbort);
                EXPECT_EQ(textos(), QStringList{QString::fromUtf8(texto)});
            }
        });
    });
}

}  // namespace
