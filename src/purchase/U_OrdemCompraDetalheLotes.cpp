// The order editor's lots tab: the slaughter lots of the order, the price rows of the
// focused lot with their weighing and money sides, the lot totals, the price-change
// mode and the lot checks other screens call. The statements are in OrdemCompraLotes,
// the pure rules (buttons per lot state, columns per order and row kind, a row's
// figures) in OrdemCompraLotesRegras.

#include <QMetaObject>

#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/forms/U_Preview.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/purchase/OrdemCompraLotes.h"
#include "src/purchase/OrdemCompraLotesRegras.h"
#include "src/purchase/U_Acerto.h"
#include "src/purchase/U_OrdemCompraAlteraEscalaAbate.h"
#include "src/purchase/U_ReclassificacaoPesagens.h"
#include "src/purchase/U_LoginOrdemCompra.h"
#include "src/weighing/RomaneioBanco.h"
#include "src/weighing/U_RomaneioDespacho.h"
#include "src/purchase/U_OrdemCompraDetalheJustificativa.h"
#include "src/purchase/U_OrdemCompraDetalheRelAdiantamento.h"
#include "src/purchase/U_OrdemCompraDetalheRomaneioAbate.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"

namespace {

db::Field& campoLista(const char* nome) {
    if (F_OrdemCompra == nullptr)
        throw db::ELogicError(QStringLiteral("O detalhe da ordem de compra precisa da lista de ordens de compra aberta."));
    return F_OrdemCompra->MainTable.FieldByName(QString::fromUtf8(nome));
}

// A switch of the order list's purchase parameters: on only when its value is 1.
bool parametroCompra(const char* nome) {
    if (F_OrdemCompra == nullptr || !F_OrdemCompra->Q_Parametro_Compra.Active() || F_OrdemCompra->Q_Parametro_Compra.IsEmpty())
        return false;
    return F_OrdemCompra->Q_Parametro_Compra.FieldByName(QString::fromUtf8(nome)).AsFloat() == 1;
}

double numeroParametroCompra(const char* nome) {
    if (F_OrdemCompra == nullptr || !F_OrdemCompra->Q_Parametro_Compra.Active() || F_OrdemCompra->Q_Parametro_Compra.IsEmpty())
        return 0;
    return F_OrdemCompra->Q_Parametro_Compra.FieldByName(QString::fromUtf8(nome)).AsFloat();
}

// The order's production line weighs the cattle at the receipt.
bool pesagemItemRecebimento() {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3362*/ PESAGEM_ITEM_RECEBIMENTO FROM ORBEX_PCP.LINHA_PRODUCAO"),
             QStringLiteral(" WHERE ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO")};
    q.ParamByName(QStringLiteral("ID_LINHA_PRODUCAO")).SetValue(campoLista("ID_LINHA_PRODUCAO").Value());
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("PESAGEM_ITEM_RECEBIMENTO")).AsFloat() == 1;
}

bool pesoVivo() { return campoLista("Peso Morto").AsFloat() == 0; }

bool emEdicao(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

void reabre(db::Query& q) {
    q.Close();
    q.Open();
}

const QString kFormatoValor = QStringLiteral("##,###,##0.00");

// A check of the release that stops it: the warning, then the silent abort.
[[noreturn]] void interrompe(const QString& texto) {
    ui::MessageBox(texto, QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
    db::Abort();
}

// Clears a flag when the scope ends, also by an exception.
struct Sinaliza {
    explicit Sinaliza(bool& f) : flag(f) { flag = true; }
    ~Sinaliza() { flag = false; }
    bool& flag;
};

}  // namespace

void TF_OrdemCompraDetalhe::CriaLotes() {
    Q_LoteAbate.SQL = ordem_compra::SqlLoteAbate();
    Q_LoteAbate.CachedUpdates = true;
    Q_LoteAbate.UpdateObject = &Upd_LoteAbate_obsAcerto;
    Upd_LoteAbate_obsAcerto.ModifySQL = ordem_compra::SqlUpdLoteAbate();
    Q_LoteAbate.AfterScroll = [this](db::DataSet&) { cxGrid2DBTableView1FocusedRecordChanged(); };
    Q_LoteAbate.AfterPost = [this](db::DataSet& d) { Q_LoteAbateAfterPost(d); };
    Q_LoteAbate.AfterInsert = [this](db::DataSet& d) { Q_LoteAbateAfterInsert(d); };
    Q_LoteAbate.AfterOpen = [this](db::DataSet& d) {
        // Ticking "Habilitado União Européia" is posted at once, after the grid wrote it.
        d.FieldByName(QStringLiteral("HABILITADO_UE")).OnChange = [this](db::Field&) {
            QMetaObject::invokeMethod(
                cxGrid2->Widget(),
                [this] {
                    if (emEdicao(Q_LoteAbate)) Q_LoteAbate.Post();
                },
                Qt::QueuedConnection);
        };
    };

    cxGrid2->SetDataSource(&DS_LoteAbate);
    cxGrid2->SetOptions(cxGrid2->Options() | ui::dgMultiSelect);
    cxGrid2->SetOptions(cxGrid2->Options() & ~ui::dgConfirmDelete);
    struct Coluna {
        const char* campo;
        const char* titulo;
        int largura;
    };
    for (const Coluna& c : {Coluna{"NUMERO_LOTE", "Lote", 50}, Coluna{"PECUARISTA", "Pecuarista", 180},
                            Coluna{"PROCEDENCIA", "Procedência", 160}, Coluna{"ESPECIE", "Espécie(s)", 120},
                            Coluna{"QUANTIDADE", "Qtde Recebida", 80}, Coluna{"quantidade_graxaria", "Graxaria", 60},
                            Coluna{"DATA", "Data Abate", 80}, Coluna{"SEQUENCIA", "Sequência", 60},
                            Coluna{"SITUACAO", "Situação", 70}})
        cxGrid2->AddColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura)->SetEditable(false);
    ui::TColumn* ue = cxGrid2->AddColumn(QStringLiteral("HABILITADO_UE"), QStringLiteral("Habilitado União Européia"), 150);
    ue->SetCheckBox(QStringLiteral("1"), QStringLiteral("0"));
    cxGrid2->AddColumn(QStringLiteral("ID_LOTE_ABATE"), {}, 40)->SetVisible(false);
    cxGrid2->OnCellClick = [this](ui::TObject* s) { cxGrid2DBTableView1CellClick(s); };

    // The lot's buttons, between the lots and their prices.
    auto* botoes = new ui::TPanel(TabSheet12, QStringLiteral("pnlBotoesLote"));
    botoes->SetBounds(0, 170, 1000, 30);
    botoes->SetAlign(ui::alTop);
    botoes->SetCaption({});
    SpeedButton1 = new ui::TSpeedButton(botoes, QStringLiteral("SpeedButton1"));
    SpeedButton1->SetBounds(4, 3, 150, 24);
    SpeedButton1->SetCaption(QStringLiteral("Altera Preços do Lote "));
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    b_LiberaFaturamento = new ui::TSpeedButton(botoes, QStringLiteral("b_LiberaFaturamento"));
    b_LiberaFaturamento->SetBounds(158, 3, 150, 24);
    b_LiberaFaturamento->SetCaption(QStringLiteral("Liberação Faturamento"));
    b_LiberaFaturamento->SetHint(ordem_compra::DicaLiberaFaturamento(true));
    b_LiberaFaturamento->SetEnabled(false);
    b_LiberaFaturamento->OnClick = [this](ui::TObject* s) { b_LiberaFaturamentoClick(s); };
    cbxReciboUnico = new ui::TCheckBox(botoes, QStringLiteral("cbxReciboUnico"));
    cbxReciboUnico->SetBounds(316, 6, 160, 17);
    cbxReciboUnico->SetCaption(QStringLiteral("Impimir recibo único"));
    SpeedButton3 = new ui::TSpeedButton(botoes, QStringLiteral("SpeedButton3"));
    SpeedButton3->SetBounds(480, 3, 170, 24);
    SpeedButton3->SetCaption(QStringLiteral("Imprime Romaneio de Abate"));
    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    btnAcerto = new ui::TSpeedButton(botoes, QStringLiteral("btnAcerto"));
    btnAcerto->SetBounds(654, 3, 80, 24);
    btnAcerto->SetCaption(QStringLiteral("Acerto"));
    btnAcerto->SetHint(QStringLiteral("Acerto"));
    btnAcerto->OnClick = [this](ui::TObject* s) { btnAcertoClick(s); };
    SpeedButton39 = new ui::TSpeedButton(botoes, QStringLiteral("SpeedButton39"));
    SpeedButton39->SetBounds(738, 3, 170, 24);
    SpeedButton39->SetCaption(QStringLiteral("Cadastrar Escala de Abate"));
    SpeedButton39->OnClick = [this](ui::TObject* s) { SpeedButton39Click(s); };
    SpeedButton5 = new ui::TSpeedButton(botoes, QStringLiteral("SpeedButton5"));
    SpeedButton5->SetBounds(912, 3, 110, 24);
    SpeedButton5->SetCaption(QStringLiteral("Imprimir Acerto"));
    SpeedButton5->OnClick = [this](ui::TObject* s) { SpeedButton5Click(s); };
    cxGrid2->OnDblClick = [this](ui::TObject* s) { SpeedButton39Click(s); };
    // Beside "Imprimir Acerto" (on its spot it could not be clicked).
    SpeedButton4 = new ui::TSpeedButton(botoes, QStringLiteral("SpeedButton4"));
    SpeedButton4->SetBounds(1026, 3, 140, 24);
    SpeedButton4->SetCaption(QStringLiteral("Alterar Classificação"));
    SpeedButton4->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };
    RomaneioDados = std::make_unique<weighing::TRomaneioDados>(db::Data_Base());

    // The lot totals under the prices.
    pnlTotaisLAPreco = new ui::TPanel(TabSheet12, QStringLiteral("pnlTotaisLAPreco"));
    pnlTotaisLAPreco->SetBounds(0, 360, 1000, 40);
    pnlTotaisLAPreco->SetAlign(ui::alBottom);
    pnlTotaisLAPreco->SetCaption({});
    int esquerda = 4;
    for (const Coluna& c : {Coluna{"TOTAL_GERAL", "Valor Bruto", 90}, Coluna{"TOTAL_CABECAS", "Cabeças", 60},
                            Coluna{"VALOR_FUNRURAL", "Desconto", 80}, Coluna{"BONUS_FIDELIDADE", "Bônus Fidelidade", 90},
                            Coluna{"BONUS_UE", "Bônus U.E.", 80}, Coluna{"BONUS_QUALIDADE", "Bônus Qualidade", 90},
                            Coluna{"VALOR_LIQUIDO", "Valor Líquido", 90}}) {
        auto* rotulo = new ui::TLabel(pnlTotaisLAPreco, QStringLiteral("lbl") + QString::fromUtf8(c.campo));
        rotulo->SetBounds(esquerda, 2, c.largura, 14);
        rotulo->SetCaption(QString::fromUtf8(c.titulo));
        auto* valor = new ui::TDBText(pnlTotaisLAPreco, QStringLiteral("txt") + QString::fromUtf8(c.campo));
        valor->SetBounds(esquerda, 18, c.largura, 16);
        valor->SetDataSource(&DS_TotalLAPreco);
        valor->SetDataField(QString::fromUtf8(c.campo));
        if (QLatin1String(c.campo) == QLatin1String("VALOR_FUNRURAL")) {
            // The farmer's rate beside the discount's name.
            rotulo->SetWidth(46);
            lblDescontoFunrural = rotulo;
            txtValorFunrural = valor;
            lblFunrural = new ui::TLabel(pnlTotaisLAPreco, QStringLiteral("lblFunrural"));
            lblFunrural->SetBounds(esquerda + 48, 2, 22, 14);
            lblFunrural->SetCaption(QStringLiteral("2.3"));
            lblPercentualFunrural = new ui::TLabel(pnlTotaisLAPreco, QStringLiteral("lblPercentualFunrural"));
            lblPercentualFunrural->SetBounds(esquerda + 70, 2, 10, 14);
            lblPercentualFunrural->SetCaption(QStringLiteral("%"));
        }
        esquerda += c.largura + 8;
    }
    Q_TotalLAPreco.SQL = ordem_compra::SqlTotalLAPreco();
    Q_TotalLAPreco.AfterOpen = [](db::DataSet& d) {
        for (int i = 0; i < d.FieldCount(); ++i) d.Fields(i).DisplayFormat = kFormatoValor;
    };
    Q_TotalLoteAbatePreco.SQL = ordem_compra::SqlTotalLoteAbatePreco();
    Q_AdiantamentoAcerto.SQL = ordem_compra::SqlAdiantamentoAcerto();
    Q_BuscaPeso.SQL = ordem_compra::SqlBuscaPeso();

    // The price rows of the focused lot.
    Q_LoteAbatePreco.SQL = ordem_compra::SqlLoteAbatePreco();
    Q_LoteAbatePreco.CachedUpdates = true;
    Q_LoteAbatePreco.UpdateObject = &Upd_LoteAbatePreco;
    Upd_LoteAbatePreco.ModifySQL = ordem_compra::SqlUpdLoteAbatePreco();
    Q_LoteAbatePreco.BeforeInsert = [](db::DataSet&) { db::Abort(); };
    Q_LoteAbatePreco.BeforePost = [this](db::DataSet& d) { Q_LoteAbatePrecoBeforePost(d); };
    Q_LoteAbatePreco.AfterPost = [this](db::DataSet& d) { Q_LoteAbatePrecoAfterPost(d); };
    Q_LoteAbatePreco.AfterScroll = [this](db::DataSet& d) { Q_LoteAbatePrecoAfterScroll(d); };
    Q_LoteAbatePreco.AfterOpen = [](db::DataSet& d) {
        for (const char* campo : {"PESO", "PESO_LIQUIDO", "DESCONTO EFETUADO", "DESCONTO_CLASSIFICACAO",
                                  "PERCENTUAL_APROVEITAMENTO", "DESCONTO_PESO", "VALOR_UNITARIO_ORIGINAL",
                                  "UNITARIO_CALCULADO", "TOTAL_GERAL", "VALOR_DESCONTO_FUNRURAL", "VALOR_FUNRURAL",
                                  "VALOR_TOTAL_GERAL", "PERCENTUAL_ESPECIE", "PERCENTUAL_TOTAL", "VALOR_BONUS"})
            d.FieldByName(QString::fromUtf8(campo)).DisplayFormat = kFormatoValor;
        d.FieldByName(QStringLiteral("QUANTIDADE")).DisplayFormat = QStringLiteral("##,###,##0.0");
        d.FieldByName(QStringLiteral("VALOR_UNITARIO")).DisplayFormat = QStringLiteral("##,########,##0.00######");
        d.FieldByName(QStringLiteral("TOTAL")).DisplayFormat = QStringLiteral("##,###,##0.0000");
    };
    Q_EspeciePauta.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ DISTINCT E.ID_ESPECIE_GADO, E.DESCRICAO"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE L"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO"),
        QStringLiteral(" WHERE L.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY E.DESCRICAO"),
    };
    Q_EspecieNota.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ DISTINCT E.ID_ESPECIE_GADO, E.DESCRICAO"),
        QStringLiteral("  FROM ORBEX_PEC.NOTA_FISCAL_PRODUTOR N"),
        QStringLiteral("  JOIN ORBEX_PEC.ITEM_NOTA_FISCAL_PRODUTOR I ON I.ID_NOTA_FISCAL_PRODUTOR = N.ID_NOTA_FISCAL_PRODUTOR"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
        QStringLiteral(" WHERE N.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" ORDER BY E.DESCRICAO"),
    };

    cxGrid1->SetDataSource(&DS_LoteAbatePreco);
    cxGrid1->SetOptions(cxGrid1->Options() & ~ui::dgConfirmDelete);
    const int pesagem = cxGrid1->AddBand(QStringLiteral("Pesagem"));
    const int nota = cxGrid1->AddBand(QStringLiteral("Nota Fiscal de Entrada"));
    struct ColunaPreco {
        const char* campo;
        const char* titulo;
        int largura;
        int banda;
    };
    for (const ColunaPreco& c :
         {ColunaPreco{"ESPECIE PESAGEM", "Espécie", 70, pesagem}, ColunaPreco{"CLASSIFICACAO", "Clas.", 60, pesagem},
          ColunaPreco{"DESCONTO_CLASSIFICACAO", "Desc", 40, pesagem}, ColunaPreco{"UNIDADE_DESCONTO", " ", 24, pesagem},
          ColunaPreco{"TIPIFICACAO", "Tipif.", 40, pesagem}, ColunaPreco{"Desconto", "Desc(%)", 44, pesagem},
          ColunaPreco{"DESCRICAO", "Qualid", 50, pesagem}, ColunaPreco{"DESC_IDADE", "Idade", 40, pesagem},
          ColunaPreco{"QUANTIDADE", "Qtde", 40, pesagem}, ColunaPreco{"PESO", "Peso Bruto", 70, pesagem},
          ColunaPreco{"DESCONTO_PESO", "Desc(Kg)", 50, pesagem}, ColunaPreco{"DESCONTO EFETUADO", "Desc(%)", 44, pesagem},
          ColunaPreco{"VALOR_BONUS", "Bônus", 40, pesagem}, ColunaPreco{"UNIDADE_BONUS", " ", 24, pesagem},
          ColunaPreco{"PESO_LIQUIDO", "Peso Líq.(Kg)", 80, pesagem}, ColunaPreco{"rastreado", "Ras.", 30, pesagem},
          ColunaPreco{"SITUACAO_APROVACAO", " ", 20, pesagem},
          ColunaPreco{"QUANTIDADE_ACERTO", "Qtde", 40, nota}, ColunaPreco{"ESPECIE_PAUTA", "Espécie Pauta", 80, nota},
          ColunaPreco{"ID_ESPECIE_GADO_NOTA", "Espécie Nota", 80, nota},
          ColunaPreco{"VALOR_UNITARIO_ORIGINAL", "Unit. Negociado", 80, nota},
          ColunaPreco{"UNITARIO_CALCULADO", "Unit. Calculado", 80, nota},
          ColunaPreco{"VALOR_UNITARIO", "Unit. Ajustado", 80, nota}, ColunaPreco{"TOTAL", "Total", 80, nota},
          ColunaPreco{"VALOR_DESCONTO_FUNRURAL", "Vlr.Funrural", 70, nota},
          ColunaPreco{"PERCENTUAL_ESPECIE", "% Esp.", 50, nota}, ColunaPreco{"PERCENTUAL_TOTAL", "% Total", 50, nota}}) {
        ui::TColumn* coluna = cxGrid1->AddColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura);
        coluna->SetBand(c.banda);
        coluna->SetEditable(false);
        coluna->SetFocusable(false);
    }
    cxGrid1->ColumnByField(QStringLiteral("SITUACAO_APROVACAO"))->SetVisible(false);
    cxGrid1->ColumnByField(QStringLiteral("PESO_LIQUIDO"))->SetFooter(ui::TFooterKind::Sum, kFormatoValor);
    cxGrid1->ColumnByField(QStringLiteral("PESO"))->SetFooter(ui::TFooterKind::Sum, kFormatoValor);
    cxGrid1->SetFooterVisible(true);
    cxGrid1->ColumnByField(QStringLiteral("ESPECIE_PAUTA"))
        ->SetLookup(&Q_EspeciePauta, QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO"));
    cxGrid1->ColumnByField(QStringLiteral("ID_ESPECIE_GADO_NOTA"))
        ->SetLookup(&Q_EspecieNota, QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO"));
    // A red row carries a refused price.
    cxGrid1->OnDrawColumnCell = [this](ui::TObject*, ui::TColumn&, ui::TGridDrawState estado, ui::TCellStyle& estilo) {
        if ((estado & ui::gdSelected) != 0) {
            estilo.FontColor = ui::clWhite;
            estilo.Color = 0x6A240A;  // RGB(10, 36, 106)
            return;
        }
        estilo.FontColor = Q_LoteAbatePreco.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString() == QLatin1String("R")
                               ? ui::clRed
                               : ui::clBlack;
    };
    // The weight-side validations: each cell writes its field, the net weight follows
    // and, while the row is edited, its value.
    auto valida = [this](const char* campo, std::function<void(const QVariant&)> acao) {
        cxGrid1->ColumnByField(QString::fromUtf8(campo))->OnValidate = [acao](ui::TColumn&, QVariant& valor) { acao(valor); };
    };
    auto numero = [](const QVariant& v) { return db::StrToFloat(v.toString()).value_or(0); };
    auto totais = [this] {
        reabre(Q_TotalLoteAbatePreco);
        quantidade_inicial = Q_TotalLoteAbatePreco.FieldByName(QStringLiteral("QUANTIDADE_TOTAL")).AsFloat();
    };
    valida("QUANTIDADE", [this, numero, totais](const QVariant& v) {
        if (!emEdicao(Q_LoteAbatePreco)) return;
        Q_LoteAbatePreco.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(numero(v));
        totais();
        Q_LoteAbatePreco.FieldByName(QStringLiteral("QUANTIDADE_ACERTO")).SetAsFloat(numero(v));
        AtualizaPesoLiquido();
    });
    for (const char* campo : {"PESO", "DESCONTO EFETUADO"}) {
        const QString nome = QString::fromUtf8(campo);
        valida(campo, [this, nome, numero, totais](const QVariant& v) {
            if (!emEdicao(Q_LoteAbatePreco) || Q_LoteAbatePreco.FieldByName(nome).AsFloat() == numero(v)) return;
            Q_LoteAbatePreco.FieldByName(nome).SetAsFloat(numero(v));
            totais();
            Q_LoteAbatePreco.FieldByName(QStringLiteral("QUANTIDADE_ACERTO"))
                .SetAsFloat(Q_LoteAbatePreco.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
            AtualizaPesoLiquido();
            AtualizaValorLinha();
        });
    }
    valida("QUANTIDADE_ACERTO", [this, numero](const QVariant& v) {
        if (!emEdicao(Q_LoteAbatePreco)) return;
        Q_LoteAbatePreco.FieldByName(QStringLiteral("QUANTIDADE_ACERTO")).SetAsFloat(numero(v));
        AtualizaPesoLiquido();
        AtualizaValorLinha();
    });
    valida("VALOR_UNITARIO", [this, numero](const QVariant& v) {
        if (!emEdicao(Q_LoteAbatePreco)) return;
        Q_LoteAbatePreco.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(numero(v));
        AtualizaValorLinha();
    });
    cxGrid1->OnCellClick = [this](ui::TObject*) {
        if (ui::TColumn* c = cxGrid1->SelectedColumn(); c != nullptr && c->FieldName() == QLatin1String("QUANTIDADE_ACERTO") &&
                                                        Q_LoteAbatePreco.Active() && !Q_LoteAbatePreco.IsEmpty())
            quantidade_anterior = Q_LoteAbatePreco.FieldByName(QStringLiteral("QUANTIDADE_ACERTO")).AsFloat();
    };
    // The searches of the weighing side: the button or F3 in the cell, then the net weight.
    const std::pair<const char*, void (TF_OrdemCompraDetalhe::*)()> pesquisas[] = {
        {"CLASSIFICACAO", &TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1CLASSIFICACAOPropertiesButtonClick},
        {"TIPIFICACAO", &TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1TIPIFICACAOPropertiesButtonClick},
        {"DESCRICAO", &TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1DESCRICAOPropertiesButtonClick}};
    for (const auto& [campo, clique] : pesquisas) {
        ui::TColumn* coluna = cxGrid1->ColumnByField(QString::fromUtf8(campo));
        coluna->SetButtonEdit(true);
        coluna->OnButtonClick = [this, clique = clique](ui::TColumn&) { (this->*clique)(); };
    }
    for (const char* campo : {"CLASSIFICACAO", "TIPIFICACAO", "DESCRICAO", "ESPECIE PESAGEM"})
        valida(campo, [this](const QVariant&) { AtualizaPesoLiquido(); });
    PageControlPrecosLote->OnChange = [this](ui::TObject* s) { PageControlPrecosLoteChange(s); };

    // The live-weight negotiation per lot.
    Q_LoteAbateNegociacao.SQL = ordem_compra::SqlLoteAbateNegociacao();
    Q_LoteAbateNegociacao.CachedUpdates = true;
    Q_LoteAbateNegociacao.UpdateObject = &Upd_LoteAbateNegociacao;
    Upd_LoteAbateNegociacao.ModifySQL = ordem_compra::SqlUpdLoteAbateNegociacao();
    Q_LoteAbateNegociacao.BeforeInsert = [](db::DataSet&) { db::Abort(); };
    Q_LoteAbateNegociacao.BeforePost = [this](db::DataSet& d) { Q_LoteAbateNegociacaoBeforePost(d); };
    Q_LoteAbateNegociacao.AfterPost = [this](db::DataSet& d) { Q_LoteAbateNegociacaoAfterPost(d); };
    Q_LoteAbateNegociacao.AfterOpen = [](db::DataSet& d) {
        for (const char* campo : {"PESO_FAZENDA", "DESCONTO_QUILOS", "PESO_FAZENDA_LIQUIDO", "PESO_ABATE",
                                  "RENDIMENTO_NEGOCIADO", "RENDIMENTO"})
            d.FieldByName(QString::fromUtf8(campo)).DisplayFormat = kFormatoValor;
    };
    auto* barra = new ui::TPanel(TabPesoVivoLote, QStringLiteral("pnlNegociacaoPesoVivoLote"));
    barra->SetBounds(0, 0, 600, 30);
    barra->SetAlign(ui::alTop);
    barra->SetCaption({});
    bNegociacaoPesoVivoLote = new ui::TSpeedButton(barra, QStringLiteral("bNegociacaoPesoVivoLote"));
    bNegociacaoPesoVivoLote->SetBounds(4, 3, 200, 24);
    bNegociacaoPesoVivoLote->SetCaption(QStringLiteral("Alterar Negociação Peso Vivo"));
    bNegociacaoPesoVivoLote->OnClick = [this](ui::TObject* s) { bNegociacaoPesoVivoLoteClick(s); };
    cxGrid6 = new ui::TDBGrid(TabPesoVivoLote, QStringLiteral("cxGrid6"));
    cxGrid6->SetAlign(ui::alClient);
    cxGrid6->SetDataSource(&DS_LoteAbateNegociacao);
    cxGrid6->SetOptions(cxGrid6->Options() & ~ui::dgConfirmDelete);
    const int semNome = cxGrid6->AddBand(QStringLiteral(" "));
    const int origem = cxGrid6->AddBand(QStringLiteral("Peso Origem"));
    const int abate = cxGrid6->AddBand(QStringLiteral("Abate"));
    const int rendimento = cxGrid6->AddBand(QStringLiteral("Rendimento (%)"));
    for (const ColunaPreco& c : {ColunaPreco{"SEQUENCIA", "Lote", 40, semNome}, ColunaPreco{"ESPECIE", "Espécie", 120, semNome},
                                 ColunaPreco{"PESO_FAZENDA", "Fazenda", 80, origem},
                                 ColunaPreco{"DESCONTO_QUILOS", "Desconto (Kg)", 80, origem},
                                 ColunaPreco{"PESO_FAZENDA_LIQUIDO", "Líquido", 80, origem},
                                 ColunaPreco{"PESO_ABATE", "Peso", 80, abate},
                                 ColunaPreco{"RENDIMENTO_NEGOCIADO", "Negociado", 70, rendimento},
                                 ColunaPreco{"RENDIMENTO", "Real", 70, rendimento}}) {
        ui::TColumn* coluna = cxGrid6->AddColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura);
        coluna->SetBand(c.banda);
        const bool aberta = c.banda == origem ? QLatin1String(c.campo) == QLatin1String("PESO_FAZENDA")
                                              : QLatin1String(c.campo) == QLatin1String("RENDIMENTO_NEGOCIADO");
        coluna->SetEditable(aberta);
        if (c.banda != semNome) {
            const bool media = c.banda == rendimento;
            coluna->SetFooter(media ? ui::TFooterKind::Average : ui::TFooterKind::Sum, QStringLiteral("#,##0.00"));
        }
    }
    cxGrid6->SetFooterVisible(true);

    // The order's live-weight figures: four typed, the others computed.
    struct Negociacao {
        const char* nome;
        const char* campo;
        const char* titulo;
        bool digitado;
    };
    int topo = 4;
    int coluna = 0;
    for (const Negociacao& n : {Negociacao{"edtPesoOrigem", "PESO_ORIGEM", "Peso Origem", true},
                                Negociacao{"edtPesoLiquidoBalancao", "PESO_LIQUIDO_BALANCAO", "Peso Líquido Balanção", false},
                                Negociacao{"edtRendimentoNegociado", "RENDIMENTO_NEGOCIADO", "Rendimento Negociado", true},
                                Negociacao{"edtRendimentoReal", "RENDIMENTO_REAL", "Rendimento Real", false},
                                Negociacao{"edtQuebraPesoViagem", "QUEBRA_PESO_VIAGEM_CB", "Quebra de Peso em Viagem por Cb", false},
                                Negociacao{"edtQuebraSobra", "QUEBRA_SOBRA_CB", "Quebra / Sobra por Cabeça", false},
                                Negociacao{"edtLucroLote", "PREJUIZO_LUCRO_LOTE", "Prejuízo / Lucro no Lote", true},
                                Negociacao{"edtReducaoCusto", "AUMENTO_DIMINUICAO_CUSTO", "Aumento / Redução do Custo", true}}) {
        const int x = 8 + coluna * 200;
        auto* rotulo = new ui::TLabel(TabPesoVivo, QStringLiteral("lbl") + QString::fromUtf8(n.nome));
        rotulo->SetBounds(x, topo, 190, 14);
        rotulo->SetCaption(QString::fromUtf8(n.titulo));
        auto* edit = new ui::TDBEdit(TabPesoVivo, QString::fromUtf8(n.nome));
        edit->SetBounds(x, topo + 16, 120, 21);
        edit->SetDataSource(F_OrdemCompra != nullptr ? &F_OrdemCompra->DS_MainTable : nullptr);
        edit->SetDataField(QString::fromUtf8(n.campo));
        edit->SetReadOnly(!n.digitado);
        if (n.digitado) edit->OnExit = [this](ui::TObject*) { AtualizaNegociacaoPesoVivo(); };
        if (QLatin1String(n.nome) == QLatin1String("edtPesoOrigem")) edtPesoOrigem = edit;
        if (QLatin1String(n.nome) == QLatin1String("edtRendimentoNegociado")) edtRendimentoNegociado = edit;
        if (QLatin1String(n.nome) == QLatin1String("edtLucroLote")) edtLucroLote = edit;
        if (QLatin1String(n.nome) == QLatin1String("edtReducaoCusto")) edtReducaoCusto = edit;
        if (++coluna == 4) {
            coluna = 0;
            topo += 44;
        }
    }
    cxDBRadioGroupNegociacao->OnClick = [this](ui::TObject* s) { cxDBRadioGroupNegociacaoClick(s); };

    // The order's receipts and the heads of each species of the current one.
    Q_Recebimento.SQL = ordem_compra::SqlRecebimento();
    Q_GadoRecebido.SQL = ordem_compra::SqlGadoRecebido();
    Q_Recebimento.AfterScroll = [this](db::DataSet& d) {
        Q_GadoRecebido.Close();
        Q_GadoRecebido.ParamByName(QStringLiteral("ID_RECEBIMENTO_GADO"))
            .SetValue(d.IsEmpty() ? QVariant(0) : d.FieldByName(QStringLiteral("ID_RECEBIMENTO_GADO")).Value());
        Q_GadoRecebido.Open();
    };
    DBGrid16->SetDataSource(&DS_Recebimento);
    DBGrid16->SetReadOnly(true);
    for (const Coluna& c : {Coluna{"Número", "Número", 60}, Coluna{"Data", "Data", 80}, Coluna{"Procedencia", "Procedência", 220},
                            Coluna{"razao_social_transportadora", "Transportadora", 180},
                            Coluna{"placa_caminhao", "Placa", 70}, Coluna{"Conferente", "Conferente", 100},
                            Coluna{"quantidade", "Quantidade", 70}, Coluna{"Observação", "Observação", 200}})
        DBGrid16->AddColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura);
    DBGrid17->SetDataSource(&DS_GadoRecebido);
    DBGrid17->SetReadOnly(true);
    for (const Coluna& c : {Coluna{"Código", "Código", 60}, Coluna{"Espécie Gado", "Espécie Gado", 200},
                            Coluna{"Quantidade", "Quantidade", 80}})
        DBGrid17->AddColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura);

    // The future-market state and its answer.
    txtDescricaoSituacaoMercadoFuturo = new ui::TDBText(gbNegociacaoMercadoFuturo, QStringLiteral("txtDescricaoSituacaoMercadoFuturo"));
    txtDescricaoSituacaoMercadoFuturo->SetBounds(164, 22, 150, 16);
    txtDescricaoSituacaoMercadoFuturo->SetDataSource(F_OrdemCompra != nullptr ? &F_OrdemCompra->DS_MainTable : nullptr);
    txtDescricaoSituacaoMercadoFuturo->SetDataField(QStringLiteral("DESCR_SIT_NEGOCIACAO_M_FUTURO"));
    edtJustificativaMercadoFuturo = new ui::TDBMemo(gbNegociacaoMercadoFuturo, QStringLiteral("edtJustificativaMercadoFuturo"));
    edtJustificativaMercadoFuturo->SetBounds(8, 40, 306, 14);
    edtJustificativaMercadoFuturo->SetDataSource(F_OrdemCompra != nullptr ? &F_OrdemCompra->DS_MainTable : nullptr);
    edtJustificativaMercadoFuturo->SetDataField(QStringLiteral("JUSTIFICA_RECUSA_NEGOCIACAO"));
    edtJustificativaMercadoFuturo->SetReadOnly(true);
    ckbNegociacaoMercadoFuturo->OnClick = [this](ui::TObject*) {
        HabilitaNegociacaoMercadoFuturo(ckbNegociacaoMercadoFuturo->Checked());
    };
}

void TF_OrdemCompraDetalhe::cxDBRadioGroupNegociacaoClick(ui::TObject*) {
    TabSheetPesoVivo->SetTabVisible(cxDBRadioGroupNegociacao->ItemIndex() >= 0 &&
                                    cxDBRadioGroupNegociacao->Items().value(cxDBRadioGroupNegociacao->ItemIndex()) ==
                                        QLatin1String("Peso Vivo"));
}

void TF_OrdemCompraDetalhe::HabilitaNegociacaoMercadoFuturo(bool AHabilitar) {
    db::DataSet& ordem = F_OrdemCompra->MainTable;
    const bool editando = emEdicao(ordem);
    if (AHabilitar) {
        if (editando && campoLista("SITUACAO_NEGOCIACAO_M_FUTURO").AsString().isEmpty()) {
            campoLista("SITUACAO_NEGOCIACAO_M_FUTURO").SetAsString(QStringLiteral("P"));
            campoLista("DESCR_SIT_NEGOCIACAO_M_FUTURO").SetAsString(QStringLiteral("Pendente"));
            campoLista("RESPOSTA_NEGOCIACAO_M_FUTURO").Clear();
            campoLista("JUSTIFICA_RECUSA_NEGOCIACAO").Clear();
        }
        txtDescricaoSituacaoMercadoFuturo->SetVisible(true);
        edtJustificativaMercadoFuturo->SetVisible(true);
        const QString situacao = campoLista("SITUACAO_NEGOCIACAO_M_FUTURO").AsString();
        txtDescricaoSituacaoMercadoFuturo->SetColor(situacao == QLatin1String("A")   ? ui::TColor(0x79BD9E)   // RGB(158, 189, 121)
                                                    : situacao == QLatin1String("R") ? ui::TColor(0x7671BD)   // RGB(189, 113, 118)
                                                                                     : ui::TColor(0x93F4FF)); // RGB(255, 244, 147)
        return;
    }
    txtDescricaoSituacaoMercadoFuturo->SetVisible(false);
    edtJustificativaMercadoFuturo->SetVisible(false);
    if (editando)
        for (const char* campo : {"SITUACAO_NEGOCIACAO_M_FUTURO", "DESCR_SIT_NEGOCIACAO_M_FUTURO", "RESPOSTA_NEGOCIACAO_M_FUTURO",
                                  "JUSTIFICA_RECUSA_NEGOCIACAO"})
            campoLista(campo).Clear();
}

void TF_OrdemCompraDetalhe::AtualizaNegociacaoPesoVivo() {
    db::DataSet& ordem = F_OrdemCompra->MainTable;
    if (!emEdicao(ordem)) ordem.Edit();
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ W.PESO_ABATE, W.CABECAS,"),
        QStringLiteral("       CASE WHEN :ORIGEM = 0 THEN 0 ELSE W.PESO_ABATE / :ORIGEM * 100 END RENDIMENTO_REAL,"),
        QStringLiteral("       ROUND((:ORIGEM - :BALANCAO) / W.CABECAS, 2) QUEBRA_PESO_VIAGEM_CB,"),
        QStringLiteral("       ROUND((:ORIGEM * ROUND(:RENDIMENTO / 100, 2) - W.PESO_ABATE) / W.CABECAS, 2) QUEBRA_SOBRA_CB"),
        QStringLiteral("  FROM (SELECT SUM(C.PESO1 + NVL(C.PESO2, 0)) PESO_ABATE, COUNT(*) CABECAS"),
        QStringLiteral("          FROM ORBEX_PEC.CARCACA_PESAGEM C"),
        QStringLiteral("          JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = C.ID_LOTE_ABATE"),
        QStringLiteral("         WHERE L.ID_ORDEM_COMPRA_GADO = :ORDEM) W"),
        QStringLiteral(" WHERE W.CABECAS > 0")};
    q.ParamByName(QStringLiteral("ORIGEM")).SetAsFloat(campoLista("PESO_ORIGEM").AsFloat());
    q.ParamByName(QStringLiteral("BALANCAO")).SetAsFloat(campoLista("PESO_LIQUIDO_BALANCAO").AsFloat());
    q.ParamByName(QStringLiteral("RENDIMENTO")).SetAsFloat(campoLista("RENDIMENTO_NEGOCIADO").AsFloat());
    q.ParamByName(QStringLiteral("ORDEM")).SetValue(Ordem());
    q.Open();
    if (q.IsEmpty()) {
        for (const char* campo : {"RENDIMENTO_REAL", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"})
            campoLista(campo).SetAsFloat(0);
        return;
    }
    for (const char* campo : {"RENDIMENTO_REAL", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"})
        campoLista(campo).SetAsFloat(q.FieldByName(QString::fromUtf8(campo)).AsFloat());
}

void TF_OrdemCompraDetalhe::AbreLoteAbateNegociacao() {
    Q_LoteAbateNegociacao.Close();
    Q_LoteAbateNegociacao.ParamByName(QStringLiteral("ID_ORDEM_COMPRA")).SetValue(Ordem());
    Q_LoteAbateNegociacao.Open();
}

void TF_OrdemCompraDetalhe::bNegociacaoPesoVivoLoteClick(ui::TObject*) {
    if (Q_LoteAbateNegociacao.Active() && !Q_LoteAbateNegociacao.IsEmpty()) Q_LoteAbateNegociacao.Edit();
}

void TF_OrdemCompraDetalhe::Q_LoteAbateNegociacaoBeforePost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromUtf8(nome)); };
    // 1. Without a new farm weight nothing is saved.
    if (DataSet.State() == db::DataSetState::Edit && campo("PESO_FAZENDA").OldValue() == campo("PESO_FAZENDA").Value()) {
        QMetaObject::invokeMethod(cxGrid6, [this] { Q_LoteAbateNegociacao.Cancel(); }, Qt::QueuedConnection);
        db::Abort();
    }
    // 2. A lot released for billing keeps its negotiation.
    db::Query liberacao(db::Data_Base());
    liberacao.SQL = {QStringLiteral("SELECT /*PRG# 3362*/ DATA_LIBERACAO_FAT FROM ORBEX_PEC.LOTE_ABATE"),
                     QStringLiteral(" WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE")};
    liberacao.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetValue(campo("ID_LOTE_ABATE").Value());
    liberacao.Open();
    if (!liberacao.IsEmpty() && !liberacao.FieldByName(QStringLiteral("DATA_LIBERACAO_FAT")).IsNull()) {
        ui::MessageDlg(QStringLiteral("Atenção! Operção não permitida, os dados da negociação não podem ser alterados com o "
                                      "Lote Liberado para Faturamento!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    // 3–4. Net farm weight and yield; 0 while the farm weight is not above 0.
    const double fazenda = campo("PESO_FAZENDA").AsFloat();
    const double liquido = fazenda > 0 ? fazenda - campo("DESCONTO_QUILOS").AsFloat() : 0;
    campo("PESO_FAZENDA_LIQUIDO").SetAsFloat(liquido);
    campo("RENDIMENTO").SetAsFloat(fazenda > 0 ? ordem_compra::RendimentoLote(campo("PESO_ABATE").AsFloat(), liquido) : 0);
}

void TF_OrdemCompraDetalhe::Q_LoteAbateNegociacaoAfterPost(db::DataSet& DataSet) {
    // The negotiation and the lot's price rows made again from it, in the caller's transaction.
    Q_LoteAbateNegociacao.ApplyUpdates();
    db::StoredProc gera(db::Data_Base(), QStringLiteral("orbex_pec.pkg_ordem_compra_gado__gerar_lote_abate_preco_lote"));
    gera.AddParam(QStringLiteral("p_id_lote_abate")).SetValue(DataSet.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value());
    gera.ExecProc();
    Q_LoteAbateNegociacao.CommitUpdates();
}

void TF_OrdemCompraDetalhe::AbreLoteAbatePreco() {
    const bool vazio = !Q_LoteAbate.Active() || Q_LoteAbate.IsEmpty();
    Q_LoteAbatePreco.Close();
    Q_LoteAbatePreco.ParamByName(QStringLiteral("ID_LOTE_ABATE"))
        .SetValue(vazio ? QVariant(0) : Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value());
    Q_LoteAbatePreco.ParamByName(QStringLiteral("TIPO_PESO"))
        .SetAsString(PageControlPrecosLote->ActivePage() == TabSheetPesoVivo ? QStringLiteral("V") : QStringLiteral("M"));
    Q_LoteAbatePreco.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    Q_LoteAbatePreco.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campoLista("Empresa").Value());
    Q_LoteAbatePreco.ParamByName(QStringLiteral("ADIANTAMENTO"))
        .SetAsFloat(Q_AdiantamentoAcerto.Active() && !Q_AdiantamentoAcerto.IsEmpty()
                        ? Q_AdiantamentoAcerto.FieldByName(QStringLiteral("ADIANTAMENTO")).AsFloat()
                        : 0);
    // The species lists belong to the order: read once per order, not per lot.
    for (db::Query* lista : {&Q_EspeciePauta, &Q_EspecieNota}) {
        if (lista->Active() && lista->ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).Value() == Ordem()) continue;
        lista->Close();
        lista->ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
        lista->Open();
    }
    Q_LoteAbatePreco.Open();
}

void TF_OrdemCompraDetalhe::PageControlPrecosLoteChange(ui::TObject*) {
    // Both weight kinds share one grid: it moves to the active page.
    ui::TTabSheet* ativa = PageControlPrecosLote->ActivePage();
    if (ativa != nullptr && cxGrid1->parentWidget() != ativa) {
        cxGrid1->setParent(ativa);
        cxGrid1->SetAlign(ui::alClient);
        cxGrid1->show();
    }
    const bool vivo = ativa == TabSheetPesoVivo;
    for (const char* campo : {"CLASSIFICACAO", "DESCONTO_CLASSIFICACAO", "UNIDADE_DESCONTO", "DESCRICAO", "DESC_IDADE",
                              "rastreado", "VALOR_BONUS", "UNIDADE_BONUS"})
        cxGrid1->ColumnByField(QString::fromUtf8(campo))->SetVisible(!vivo);
    cxGrid1->ColumnByField(QStringLiteral("DESCONTO_PESO"))->SetVisible(vivo);
    cxGrid1->SetBandWidth(0, vivo ? 397 : 696);
    AbreLoteAbatePreco();
}

void TF_OrdemCompraDetalhe::cxGrid2DBTableView1FocusedRecordChanged() {
    const bool vazio = !Q_LoteAbate.Active() || Q_LoteAbate.IsEmpty();
    Q_AdiantamentoAcerto.Close();
    Q_AdiantamentoAcerto.ParamByName(QStringLiteral("ID_LOTE_ABATE"))
        .SetValue(vazio ? QVariant(0) : Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value());
    Q_AdiantamentoAcerto.Open();
    Q_LoteAbatePreco.Close();
    if (Q_LoteAbate.Active()) AbreLoteAbatePreco();
    Q_TotalLoteAbatePreco.Close();
    Q_TotalLoteAbatePreco.ParamByName(QStringLiteral("ID_LOTE_ABATE"))
        .SetValue(vazio ? QVariant(0) : Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value());
    Q_TotalLoteAbatePreco.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    Q_TotalLoteAbatePreco.Open();
    AtualizaTotaisLote();
    if (Q_LoteAbatePreco.Active() && !Q_LoteAbatePreco.IsEmpty() &&
        Q_LoteAbatePreco.FieldByName(QStringLiteral("QUANTIDADE_TOTAL")).AsFloat() > 0)
        quantidade_inicial = Q_LoteAbatePreco.FieldByName(QStringLiteral("QUANTIDADE_TOTAL")).AsFloat();
    RomaneioDados->ReabrePesagemCarcaca(vazio ? 0 : Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsFloat());
    AplicaBotoesLote();
    cxGrid2->ColumnByField(QStringLiteral("HABILITADO_UE"))
        ->SetEditable(!vazio && Q_LoteAbate.FieldByName(QStringLiteral("PROPRIEDADE_HABILITADO_UE")).AsFloat() != 0);
}

void TF_OrdemCompraDetalhe::AtualizaTotaisLote() {
    const bool vazio = !Q_LoteAbate.Active() || Q_LoteAbate.IsEmpty();
    Q_TotalLAPreco.Close();
    Q_TotalLAPreco.ParamByName(QStringLiteral("id_lote_abate"))
        .SetValue(vazio ? QVariant(0) : Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value());
    Q_TotalLAPreco.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(Ordem());
    Q_TotalLAPreco.ParamByName(QStringLiteral("codigo_empresa")).SetValue(campoLista("Empresa").Value());
    Q_TotalLAPreco.ParamByName(QStringLiteral("aliquota_funrural")).SetAsFloat(v_aliquota_funrural);
    Q_TotalLAPreco.ParamByName(QStringLiteral("programa_bonus")).SetAsFloat(numeroParametroCompra("PROGRAMA_BONUS"));
    Q_TotalLAPreco.ParamByName(QStringLiteral("participa_programa_bonus"))
        .SetAsFloat(campoLista("PARTICIPA_PROGRAMA_BONUS").AsFloat());
    Q_TotalLAPreco.ParamByName(QStringLiteral("propriedade_habilitado_ue"))
        .SetAsFloat(vazio ? 0 : Q_LoteAbate.FieldByName(QStringLiteral("HABILITADO_UE")).AsFloat());
    Q_TotalLAPreco.Open();
}

void TF_OrdemCompraDetalhe::AplicaBotoesLote() {
    ordem_compra::EstadoLote estado;
    estado.pesoVivo = pesoVivo();
    estado.vazio = !Q_LoteAbate.Active() || Q_LoteAbate.IsEmpty();
    if (!estado.vazio) {
        auto campo = [this](const char* nome) -> const db::Field& {
            return Q_LoteAbate.FieldByName(QString::fromUtf8(nome));
        };
        estado.existeAcerto = campo("EXISTE_ACERTO").AsFloat() == 1;
        estado.acertoAtivo = campo("EXISTE_ACERTO_ATIVO").AsFloat() == 1;
        estado.encerrado = !campo("DATA_ENCERRAMENTO").IsNull();
        estado.liberado = !campo("DATA_LIBERACAO_FAT").IsNull();
    }
    const ordem_compra::BotoesLote b = ordem_compra::BotoesDoLote(estado);
    SpeedButton1->SetEnabled(b.alteraPrecos);
    b_LiberaFaturamento->SetEnabled(b.liberaFaturamento);
    if (b.liberadoFaturamento) {
        liberado_faturamento = *b.liberadoFaturamento;
        b_LiberaFaturamento->SetHint(ordem_compra::DicaLiberaFaturamento(liberado_faturamento));
    }
    if (b.liberaNegociacao) liberaDadosNegociacao(*b.liberaNegociacao);
    HabilitaValorComissao(b.comissaoEditavel);
    cbxReciboUnico->SetEnabled(b.romaneio);
    SpeedButton3->SetEnabled(b.romaneio);
    SpeedButton5->SetEnabled(b.romaneio);
    if (b.reclassificacao) SpeedButton4->SetEnabled(*b.reclassificacao);
}

void TF_OrdemCompraDetalhe::SpeedButton3Click(ui::TObject*) {
    const double lote = Q_LoteAbate.Active() && !Q_LoteAbate.IsEmpty()
                            ? Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsFloat()
                            : 0;
    weighing::DespachoRomaneio acoes;
    acoes.gravaPendentes = [this] {
        PostaLotePendente();
        if (Q_LoteAbatePreco.Active() && (Q_LoteAbatePreco.State() == db::DataSetState::Edit ||
                                          Q_LoteAbatePreco.State() == db::DataSetState::Insert))
            Q_LoteAbatePreco.Post();
    };
    acoes.mensagem = [](const QString& texto) { ui::MessageDlg(texto, ui::MsgDlgType::Information, ui::mbOK); };
    acoes.previa = [this](report::ReportLayout& relatorio) {
        auto* preview = ui::Create<TF_Preview>(this);
        forms::ExecutaEDepois([&] { preview->Execute(relatorio); }, [&] { preview->Free(); });
    };
    const weighing::ResultadoRomaneio r = weighing::SpeedButton3Click(
        *RomaneioDados, weighing::LayoutRomaneioConfigurado(), lote, campoLista("Data Abate").AsDateTime(), acoes);
    if (r != weighing::ResultadoRomaneio::LayoutRelatorio) return;
    auto* romaneio = ui::Create<TF_OrdemCompraDetalheRomaneioAbate>(this);
    forms::ExecutaEDepois([&] { romaneio->visualizarRomaneio(lote); }, [&] { romaneio->Free(); });
}

void TF_OrdemCompraDetalhe::cxGrid2DBTableView1CellClick(ui::TObject*) {
    if (cxGrid2->SelectedRowsCount() == 1 && Q_LoteAbate.Active() && !Q_LoteAbate.IsEmpty())
        id_lote_abate = Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value();
}

void TF_OrdemCompraDetalhe::Q_LoteAbateAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_LOTE_ABATE")));
    DataSet.FieldByName(QStringLiteral("DATA")).SetValue(campoLista("Data Abate").Value());
}

void TF_OrdemCompraDetalhe::Q_LoteAbateAfterPost(db::DataSet&) {
    // The lot's remark and EU flag are stored at once, whatever becomes of the order.
    Q_LoteAbate.ApplyUpdates();
    Q_LoteAbate.CommitUpdates();
    AtualizaTotaisLote();
}

bool TF_OrdemCompraDetalhe::LancarLoteAbatePreco(double v_idOrdemCompraGado) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3362*/ 1 FROM ORBEX_PEC.ITEM_RECEBIMENTO_GADO I"),
             QStringLiteral("  JOIN ORBEX_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO"),
             QStringLiteral(" WHERE R.ID_ORDEM_COMPRA_GADO = :ID LIMIT 1")};
    q.ParamByName(QStringLiteral("ID")).SetAsFloat(v_idOrdemCompraGado);
    q.Open();
    if (!q.IsEmpty()) {
        ui::MessageBox(QStringLiteral("Esta Ordem de Compra já foi recebida.\n"
                                      "Caso deseje incluir um novo lote, faça através do programa \"Altera Escala do Abate\""),
                       QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    q.Close();
    q.SQL = {QStringLiteral("SELECT /*PRG# 3362*/ 1 FROM ORBEX_PEC.LOTE_ABATE WHERE ID_ORDEM_COMPRA_GADO = :ID LIMIT 1")};
    q.ParamByName(QStringLiteral("ID")).SetAsFloat(v_idOrdemCompraGado);
    q.Open();
    if (!q.IsEmpty()) {
        ui::MessageBox(QStringLiteral("Já existe um Lote Abate lançado para esta Ordem de Compra\n"
                                      "Caso deseje incluir um novo lote, somente será possível após o Recebimento do Gado, "
                                      "através do programa \"Altera Escala do Abate\""),
                       QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    return true;
}

bool TF_OrdemCompraDetalhe::VerificaCurralNaoAlocado(double ordem, double empresa, const QDateTime& dataAbate) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG# 3362*/ COALESCE(C.NUMERO_CURRAL, C.DESCRICAO) || ' - ' || '( ' || E.DESCRICAO || ' )' CURRAL"),
        QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE_CURRAL LC"),
        QStringLiteral("  JOIN ORBEX_PEC.ITEM_RECEBIMENTO_GADO I ON I.ID_ITEM_RECEBIMENTO_GADO = LC.ID_ITEM_RECEBIMENTO_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.RECEBIMENTO_GADO R ON R.ID_RECEBIMENTO_GADO = I.ID_RECEBIMENTO_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = R.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral("  JOIN ORBEX_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = R.ID_PROPRIEDADE_RURAL"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE EO ON EO.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO"),
        QStringLiteral("  JOIN ORBEX_PEC.CURRAL C ON C.ID_CURRAL = COALESCE(LC.ID_CURRAL, I.ID_CURRAL)"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO"),
        QStringLiteral(" WHERE LC.ID_LOTE_ABATE IS NULL AND O.ID_ORDEM_COMPRA_GADO = :ORDEM"),
        QStringLiteral("   AND O.CODIGO_EMPRESA = :EMPRESA AND TRUNC(O.DATA_ABATE) = TRUNC(CAST(:DATA_ABATE AS timestamp))"),
        QStringLiteral(" ORDER BY LC.ID_LOTE_ABATE_CURRAL"),
    };
    q.ParamByName(QStringLiteral("ORDEM")).SetAsFloat(ordem);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsFloat(empresa);
    q.ParamByName(QStringLiteral("DATA_ABATE")).SetAsDateTime(dataAbate);
    q.Open();
    if (q.IsEmpty()) return false;
    QString texto = QStringLiteral("Atenção!\n\nExiste Curral não alocado para o Abate:\n");
    for (q.First(); !q.Eof(); q.Next()) texto += q.FieldByName(QStringLiteral("CURRAL")).AsString() + QLatin1Char('\n');
    texto += QStringLiteral("\nVerifique a Escala do Abate!");
    ui::MessageBox(texto, QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
    return true;
}

bool TF_OrdemCompraDetalhe::VerificaLoteEncerrado(double lote) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3362*/ 1 FROM ORBEX_PEC.LOTE_ABATE"),
             QStringLiteral(" WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE"),
             QStringLiteral("   AND DATA_ENCERRAMENTO IS NOT NULL AND USUARIO_ENCERRAMENTO IS NOT NULL")};
    q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetAsFloat(lote);
    q.Open();
    if (!q.IsEmpty()) return true;
    ui::MessageBox(QStringLiteral("Atenção!! \n\nEste lote não pode ser liberado para o faturamento, pois não foi encerrado no Abate."),
                   QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
    return false;
}

void TF_OrdemCompraDetalhe::BloqueiaPrecosLote() {
    for (int i = 0; i < cxGrid1->ColumnCount(); ++i) {
        cxGrid1->Columns(i)->SetEditable(false);
        cxGrid1->Columns(i)->SetFocusable(false);
    }
}

void TF_OrdemCompraDetalhe::AtualizaPesoLiquido() {
    db::DataSet& p = Q_LoteAbatePreco;
    auto valor = [&p](const char* nome) { return p.FieldByName(QString::fromUtf8(nome)).AsFloat(); };
    db::Field& liquido = p.FieldByName(QStringLiteral("PESO_LIQUIDO"));
    if (pesoVivo()) {
        liquido.SetAsFloat(ordem_compra::PesoLiquidoVivo(valor("PESO"), valor("DESCONTO EFETUADO"), valor("DESCONTO"),
                                                         valor("DESCONTO_PESO")));
        return;
    }
    Q_BuscaPeso.Close();
    Q_BuscaPeso.ParamByName(QStringLiteral("classificacao_pesagem")).SetValue(p.FieldByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).Value());
    Q_BuscaPeso.ParamByName(QStringLiteral("tipificacao_gado")).SetValue(p.FieldByName(QStringLiteral("ID_TIPIFICACAO_GADO")).Value());
    Q_BuscaPeso.ParamByName(QStringLiteral("especie_gado")).SetValue(p.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).Value());
    Q_BuscaPeso.ParamByName(QStringLiteral("id_lote_abate")).SetValue(p.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value());
    Q_BuscaPeso.ParamByName(QStringLiteral("id_qualidade_carcaca")).SetValue(p.FieldByName(QStringLiteral("ID_QUALIDADE_CARCACA")).Value());
    Q_BuscaPeso.ParamByName(QStringLiteral("quantidade_cabecas")).SetAsFloat(valor("QUANTIDADE_ACERTO"));
    Q_BuscaPeso.Open();
    if (!Q_BuscaPeso.IsEmpty() && p.State() == db::DataSetState::Edit)
        liquido.SetAsFloat(ordem_compra::PesoLiquidoCarcaca(Q_BuscaPeso.FieldByName(QStringLiteral("PESO")).AsFloat(),
                                                            valor("DESCONTO EFETUADO"), valor("DESCONTO_PESO")));
    else
        liquido.SetAsFloat(valor("PESO_LIQUIDO") - valor("DESCONTO_PESO"));
}

double TF_OrdemCompraDetalhe::CalculaDescontoFunrural() {
    const double aliquota = v_aliquota_funrural > 0 ? v_aliquota_funrural / 100 : 0.023;
    const double total = Q_LoteAbatePreco.FieldByName(QStringLiteral("TOTAL")).AsFloat();
    const double atual = Q_LoteAbatePreco.FieldByName(QStringLiteral("VALOR_DESCONTO_FUNRURAL")).AsFloat();
    if (digita_funrural_ordem_compra == 1 && campoLista("Funrural").AsFloat() == 0) return total * aliquota;
    return atual;
}

void TF_OrdemCompraDetalhe::ApresentaFunrural() {
    const bool imprime = !Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("IMPRIME_INSS")).AsFloat() == 1;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{lblDescontoFunrural, lblPercentualFunrural, txtValorFunrural,
                                                                lblFunrural})
        c->SetVisible(imprime);
    if (!imprime) return;
    lblFunrural->SetCaption(QString::number(Q_Parametros.FieldByName(QStringLiteral("FUNRURAL_PESSOA_FISICA")).AsFloat()));
    lblDescontoFunrural->SetCaption(Q_Parametros.FieldByName(QStringLiteral("DESCRICAO_FUNRURAL")).AsString());
    atualizaAliquotaFunrural();
}

void TF_OrdemCompraDetalhe::atualizaAliquotaFunrural() {
    if (lblDescontoFunrural == nullptr || lblDescontoFunrural->isHidden()) return;
    AtivaEntidade(campoLista("Código Pecuarista").AsFloat());
    if (Q_Entidade.IsEmpty()) return;
    const auto parametro = [this](const char* nome) {
        return Q_Parametros.IsEmpty() ? 0.0 : Q_Parametros.FieldByName(QString::fromLatin1(nome)).AsFloat();
    };
    const std::optional<double> rate = ordem_compra::AliquotaFunruralPecuarista(
        Q_Entidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value(), parametro("FUNRURAL_PESSOA_FISICA"),
        parametro("FUNRURAL_PESSOA_JURIDICA"));
    if (!rate) return;
    const double aliquota = *rate;
    v_aliquota_funrural = aliquota;
    lblFunrural->SetCaption(QString::number(aliquota));
}

namespace {

QString chaveSql(const QVariant& valor) { return QString::number(static_cast<qint64>(valor.toDouble())); }

}  // namespace

// The searches fill the price row only for a live-weight order: a carcass row's keys
// come from its weighings.
void TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1CLASSIFICACAOPropertiesButtonClick() {
    if (!pesoVivo() || !Q_LoteAbatePreco.Active() || Q_LoteAbatePreco.IsEmpty()) return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3362*/ ID_CLASSIFICACAO_PESAGEM \"Código\", DESCRICAO \"Descrição\""
                       "  FROM ORBEX_PEC.CLASSIFICACAO_PESAGEM WHERE ID_ESPECIE_GADO = ") +
            chaveSql(Q_LoteAbatePreco.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).Value()) +
            QStringLiteral(" AND CODIGO_EMPRESA = ") + chaveSql(campoLista("Empresa").Value()),
        1, 2, 1, pgSingle);
    if (codigo.isNull()) return;
    db::DataSet& p = Q_LoteAbatePreco;
    if (!emEdicao(p)) p.Edit();
    const QString tabela = QStringLiteral("ORBEX_PEC.CLASSIFICACAO_PESAGEM");
    const QString chave = QStringLiteral("ID_CLASSIFICACAO_PESAGEM");
    p.FieldByName(chave).SetAsFloat(codigo.toDouble());
    p.FieldByName(QStringLiteral("CLASSIFICACAO")).SetValue(BuscaCampo(tabela, QStringLiteral("DESCRICAO"), chave, {}, codigo));
    const QVariant especie = BuscaCampo(tabela, QStringLiteral("ID_ESPECIE_GADO"), chave, {}, codigo);
    p.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).SetValue(especie);
    p.FieldByName(QStringLiteral("ESPECIE PESAGEM"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_PEC.ESPECIE_GADO"), QStringLiteral("DESCRICAO"), QStringLiteral("ID_ESPECIE_GADO"),
                             {}, especie));
}

void TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1TIPIFICACAOPropertiesButtonClick() {
    if (!pesoVivo() || !Q_LoteAbatePreco.Active() || Q_LoteAbatePreco.IsEmpty()) return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3362*/ ID_TIPIFICACAO_GADO \"Código\", DESCRICAO \"Descrição\""
                       "  FROM ORBEX_PEC.TIPIFICACAO_GADO"),
        1, 2, 1, pgSingle);
    if (codigo.isNull()) return;
    db::DataSet& p = Q_LoteAbatePreco;
    if (!emEdicao(p)) p.Edit();
    const QString tabela = QStringLiteral("ORBEX_PEC.TIPIFICACAO_GADO");
    const QString chave = QStringLiteral("ID_TIPIFICACAO_GADO");
    p.FieldByName(chave).SetAsFloat(codigo.toDouble());
    p.FieldByName(QStringLiteral("TIPIFICACAO"))
        .SetAsString(BuscaCampo(tabela, QStringLiteral("DESCRICAO"), chave, {}, codigo).toString().left(3));
    p.FieldByName(QStringLiteral("Desconto")).SetAsFloat(BuscaCampo(tabela, QStringLiteral("DESCONTO"), chave, {}, codigo).toDouble());
    AtualizaPesoLiquido();
}

void TF_OrdemCompraDetalhe::cxGrid1DBBandedTableView1DESCRICAOPropertiesButtonClick() {
    if (!pesoVivo() || !Q_LoteAbatePreco.Active() || Q_LoteAbatePreco.IsEmpty()) return;
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3362*/ ID_QUALIDADE_CARCACA \"Código\", DESCRICAO \"Descrição\""
                       "  FROM ORBEX_PEC.QUALIDADE_CARCACA"),
        1, 2, 1, pgSingle);
    if (codigo.isNull()) return;
    db::DataSet& p = Q_LoteAbatePreco;
    if (!emEdicao(p)) p.Edit();
    p.FieldByName(QStringLiteral("ID_QUALIDADE_CARCACA")).SetAsFloat(codigo.toDouble());
    p.FieldByName(QStringLiteral("DESCRICAO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_PEC.QUALIDADE_CARCACA"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_QUALIDADE_CARCACA"), {}, codigo));
}

void TF_OrdemCompraDetalhe::AtualizaValorLinha() {
    if (Q_LoteAbatePreco.State() != db::DataSetState::Edit) return;
    const bool arroba = F_OrdemCompra != nullptr && F_OrdemCompra->Q_Parametro_Compra.Active() &&
                        !F_OrdemCompra->Q_Parametro_Compra.IsEmpty() &&
                        (F_OrdemCompra->Q_Parametro_Compra.FieldByName(QStringLiteral("UNIDADE_COMPRA")).AsString() ==
                             QLatin1String("@") ||
                         F_OrdemCompra->Q_Parametro_Compra.FieldByName(QStringLiteral("UNIDADE_COMPRA")).AsString() ==
                             QLatin1String("A"));
    Q_LoteAbatePreco.FieldByName(QStringLiteral("TOTAL"))
        .SetAsFloat(ordem_compra::ValorLinha(Q_LoteAbatePreco.FieldByName(QStringLiteral("PESO_LIQUIDO")).AsFloat(),
                                             Q_LoteAbatePreco.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(), arroba));
    Q_LoteAbatePreco.FieldByName(QStringLiteral("VALOR_DESCONTO_FUNRURAL")).SetAsFloat(CalculaDescontoFunrural());
}

void TF_OrdemCompraDetalhe::liberaDadosNegociacao(bool libera) {
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{
             DBEdit1, SpeedButton12, DBEdit4, b_moeda, AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2, cxDBRadioGroup1,
             DBEdt_Procedencia, b_destino_abate, DBCheckBox2, DBCheckBox4, DBCheckBox1, cxDBRadioGroupNegociacao,
             SpeedButton15, SpeedButton16})
        c->SetEnabled(libera);
    const bool escala = F_OrdemCompra != nullptr && F_OrdemCompra->VerificaExisteEscalaAbate();
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit2, SpeedButton9, DBEDT_ResponsavelAbate,
                                                                BTN_ResponsavelAbate, DBEdit3, SpeedButton10})
        c->SetEnabled(!escala);
    for (ui::TDBEdit* e : {DBEdit1, DBEdit4, DBEdt_Procedencia})
        e->SetColor(libera ? ui::clWindow : ui::clMenu);
    for (ui::TDBEdit* e : {DBEdit2, DBEDT_ResponsavelAbate, DBEdit3})
        e->SetColor(escala ? ui::clMenu : ui::clWindow);
    HabilitaControles(Panel40, escala);
    for (ui::TDBEdit* e : {edtPesoOrigem, edtRendimentoNegociado, edtLucroLote, edtReducaoCusto}) {
        if (e == nullptr) continue;
        e->SetEnabled(libera);
        e->SetColor(libera ? ui::clWindow : ui::clBtnFace);
    }
}

void TF_OrdemCompraDetalhe::AplicaRegrasColunas(bool aoEntrar) {
    if (!Q_LoteAbatePreco.Active() || Q_LoteAbatePreco.IsEmpty()) return;
    ordem_compra::ParametrosPrecos p;
    p.pesoVivo = pesoVivo();
    p.validarCotaOc = static_cast<int>(numeroParametroCompra("VALIDAR_COTA_OC"));
    p.utilizaLiberacaoPreco = parametroCompra("UTILIZA_LIBERACAO_PRECO");
    p.controleDesconto = parametroCompra("CONTROLE_DESCONTO");
    p.permiteAlterarPrecosLote = permite_alterar_precos_lote;
    p.pesagemItemRecebimento = pesagemItemRecebimento();
    p.segmentarAcertoVivoDestino = parametroCompra("SEGMENTAR_ACERTO_VIVO_DESTINO");
    p.loteLiberado = Q_LoteAbate.Active() && !Q_LoteAbate.IsEmpty() &&
                     !Q_LoteAbate.FieldByName(QStringLiteral("DATA_LIBERACAO_FAT")).IsNull();
    ordem_compra::LinhaPreco linha;
    linha.vivo = Q_LoteAbatePreco.FieldByName(QStringLiteral("TIPO_PESO")).AsString() == QLatin1String("Vivo");
    linha.condenacao = !Q_LoteAbatePreco.FieldByName(QStringLiteral("ID_LOTE_ABATE_PRECO_CONDENACAO")).IsNull();
    const ordem_compra::ColunasPreco c = ordem_compra::ColunasAbertas(p, linha, aoEntrar);
    const std::pair<const char*, bool> colunas[] = {
        {"ESPECIE PESAGEM", c.especie}, {"Desconto", c.descontoTipificacao}, {"PESO_LIQUIDO", c.pesoLiquido},
        {"TOTAL", c.total}, {"ESPECIE_PAUTA", c.especiePauta}, {"ID_ESPECIE_GADO_NOTA", c.especieNota},
        {"DESCONTO EFETUADO", c.descontoEfetuado}, {"QUANTIDADE_ACERTO", c.quantidadeAcerto},
        {"VALOR_DESCONTO_FUNRURAL", c.funrural}, {"VALOR_UNITARIO", c.unitarioAjustado}, {"PESO", c.pesoBruto},
        {"CLASSIFICACAO", c.classificacao}, {"TIPIFICACAO", c.tipificacao}, {"DESCRICAO", c.qualidade},
        {"QUANTIDADE", c.quantidade}};
    for (const auto& [campo, aberta] : colunas) {
        ui::TColumn* coluna = cxGrid1->ColumnByField(QString::fromUtf8(campo));
        coluna->SetEditable(aberta);
        coluna->SetFocusable(aberta);
    }
}

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoAfterScroll(db::DataSet& DataSet) {
    if (!DataSet.IsEmpty()) quantidade_anterior = DataSet.FieldByName(QStringLiteral("QUANTIDADE_ACERTO")).AsFloat();
    if (login_alteracao_LoteAbatePreco) AplicaRegrasColunas(false);
}

void TF_OrdemCompraDetalhe::SpeedButton1Click(ui::TObject*) {
    if (!SpeedButton1->Enabled()) return;
    if (TabSheetPesoVivo->TabVisible()) {
        PageControlPrecosLote->SetActivePage(TabSheetPesoVivo);
        if (emEdicao(Q_LoteAbate)) Q_LoteAbate.Post();
        if (emEdicao(Q_LoteAbatePreco)) Q_LoteAbatePreco.Post();
        PageControlPrecosLoteChange(PageControlPrecosLote);
    }
    auto* login = ui::Create<TF_LoginOrdemCompra>(this);
    try {
        login->ShowModal();
        if (login->conectou) {
            if (!pesoVivo()) {
                Q_Funcionario.Close();
                Q_Funcionario.ParamByName(QStringLiteral("username")).SetAsString(UsuarioBanco());
                Q_Funcionario.Open();
                permite_alterar_precos_lote =
                    !Q_Funcionario.IsEmpty() &&
                    Q_Funcionario.FieldByName(QStringLiteral("PERMITE_ALTERAR_PRECOS_LOTE")).AsFloat() == 1 &&
                    !parametroCompra("CONTROLE_DESCONTO");
            }
            login_alteracao_LoteAbatePreco = true;
            if (Q_LoteAbatePreco.Active() && !Q_LoteAbatePreco.IsEmpty()) Q_LoteAbatePreco.Edit();
            AplicaRegrasColunas(true);
            cxGrid1->ColumnByField(QStringLiteral("TOTAL"))->SetEditable(false);
            cxGrid1->ColumnByField(QStringLiteral("TOTAL"))->SetFocusable(false);
        } else {
            login_alteracao_LoteAbatePreco = false;
        }
        if (pesoVivo() && parametroCompra("SEGMENTAR_ACERTO_VIVO_DESTINO"))
            for (const char* campo : {"TIPIFICACAO", "QUANTIDADE", "PESO"})
                cxGrid1->ColumnByField(QString::fromUtf8(campo))->SetEditable(false);
    } catch (...) {
        login->Free();
        throw;
    }
    login->Free();
    if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
}

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoBeforePost(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromUtf8(nome)); };
    // 1. A lot released meanwhile (by this or another session) takes no change.
    db::Query liberacao(db::Data_Base());
    liberacao.SQL = {QStringLiteral("SELECT /*PRG# 3362*/ COALESCE(DATA_LIBERACAO_FAT, DATA_LIBERACAO_FAT_WF) LIBERACAO"),
                     QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE WHERE ID_LOTE_ABATE = :ID_LOTE_ABATE")};
    liberacao.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetValue(campo("ID_LOTE_ABATE").Value());
    liberacao.Open();
    if (!liberacao.IsEmpty() && !liberacao.FieldByName(QStringLiteral("LIBERACAO")).IsNull()) {
        ui::MessageDlg(QStringLiteral("Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o "
                                      "Faturamento. Por favor, verifique."),
                       ui::MsgDlgType::Error, ui::mbOK);
        QMetaObject::invokeMethod(cxGrid1, [this] { Q_LoteAbatePreco.Cancel(); }, Qt::QueuedConnection);
        db::Abort();
    }
    const bool arroba = F_OrdemCompra != nullptr && F_OrdemCompra->Q_Parametro_Compra.Active() &&
                        !F_OrdemCompra->Q_Parametro_Compra.IsEmpty() &&
                        QStringList{QStringLiteral("@"), QStringLiteral("A")}.contains(
                            F_OrdemCompra->Q_Parametro_Compra.FieldByName(QStringLiteral("UNIDADE_COMPRA")).AsString());
    // 2–4. Net weight of a live row, the row value, the lot's weight totals.
    if (pesoVivo())
        campo("PESO_LIQUIDO").SetAsFloat(ordem_compra::PesoLiquidoGravacaoVivo(
            campo("PESO").AsFloat(), campo("DESCONTO EFETUADO").AsFloat(), campo("PERCENTUAL_APROVEITAMENTO").AsFloat(),
            campo("DESCONTO_PESO").AsFloat()));
    campo("TOTAL").SetAsFloat(ordem_compra::ValorLinha(campo("PESO_LIQUIDO").AsFloat(), campo("VALOR_UNITARIO").AsFloat(), arroba));
    reabre(Q_TotalLoteAbatePreco);
    if (!DataSet.Modified()) return;
    // a. A new species of the invoice or of the price list takes its item's price.
    const qint64 notaAntes = campo("ID_ESPECIE_GADO_NOTA").OldValue().toLongLong();
    const qint64 notaAgora = campo("ID_ESPECIE_GADO_NOTA").Value().toLongLong();
    const bool pautaMudou = campo("ESPECIE_PAUTA").OldValue() != campo("ESPECIE_PAUTA").Value();
    if (notaAntes != notaAgora || pautaMudou) {
        db::Query item(db::Data_Base());
        item.SQL = {QStringLiteral("SELECT /*PRG# 3362*/ VALOR_ARROBA FROM ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO"),
                    QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ORDEM AND ID_ESPECIE_GADO = :ESPECIE"),
                    QStringLiteral(" ORDER BY ID_ITEM_ORDEM_COMPRA_GADO LIMIT 1")};
        item.ParamByName(QStringLiteral("ORDEM")).SetValue(Ordem());
        item.ParamByName(QStringLiteral("ESPECIE"))
            .SetValue(campo("ID_ESPECIE_GADO_NOTA").IsNull() ? campo("ESPECIE_PAUTA").Value()
                                                              : campo("ID_ESPECIE_GADO_NOTA").Value());
        item.Open();
        if (!item.IsEmpty()) {
            const double original = item.FieldByName(QStringLiteral("VALOR_ARROBA")).AsFloat();
            campo("VALOR_UNITARIO_ORIGINAL").SetAsFloat(original);
            campo("UNITARIO_CALCULADO")
                .SetAsFloat(ordem_compra::UnitarioCalculado(original, campo("Desconto").AsFloat(),
                                                            campo("TIPO_BONUS").AsString(), campo("VALOR_BONUS").AsFloat()));
        }
        if (notaAntes != notaAgora && campo("VALOR_UNITARIO").AsFloat() == 0)
            campo("VALOR_UNITARIO").SetAsFloat(campo("UNITARIO_CALCULADO").AsFloat());
    }
    // b. A price above the calculated one puts every item of the order waiting for a release.
    if (numeroParametroCompra("VALIDAR_COTA_OC") == 1 &&
        (parametroCompra("UTILIZA_LIBERACAO_PRECO") ||
         (F_OrdemCompra != nullptr && F_OrdemCompra->Q_Parametro_Compra.Active() && !F_OrdemCompra->Q_Parametro_Compra.IsEmpty() &&
          F_OrdemCompra->Q_Parametro_Compra.FieldByName(QStringLiteral("VALIDAR_COTA_METODO")).AsString() == QLatin1String("F"))) &&
        campo("UNITARIO_CALCULADO").AsFloat() < campo("VALOR_UNITARIO").AsFloat()) {
        db::Query liberado(db::Data_Base());
        liberado.SQL = {QStringLiteral("SELECT /*PRG# 3362*/ 1 FROM ORBEX_PEC.LOTE_ABATE_PRECO_LIBERADO"),
                        QStringLiteral(" WHERE ID_LOTE_ABATE_PRECO = :ID")};
        liberado.ParamByName(QStringLiteral("ID")).SetValue(campo("ID_LOTE_ABATE_PRECO").Value());
        liberado.Open();
        if (liberado.IsEmpty()) {
            db::Query itens(db::Data_Base());
            itens.SQL = {QStringLiteral("UPDATE ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO SET SITUACAO = 'A'"),
                         QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ORDEM")};
            itens.ParamByName(QStringLiteral("ORDEM")).SetValue(Ordem());
            itens.ExecSQL();
            if (Q_Item_Ordem_Compra_Gado.Active()) AtivaQuery();
        }
    }
    // c. The lot's heads limit.
    if (ordem_compra::QuantidadeExcedida(Q_TotalLoteAbatePreco.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                                         quantidade_anterior, campo("QUANTIDADE_ACERTO").AsFloat(), quantidade_inicial)) {
        ui::MessageDlg(QStringLiteral("Quantidade maior que a permitida! "), ui::MsgDlgType::Warning, ui::mbOK);
        if (cxGrid1->CanFocus()) cxGrid1->SetFocus();
        if (ui::TColumn* c = cxGrid1->ColumnByField(QStringLiteral("QUANTIDADE_ACERTO"))) cxGrid1->SetSelectedIndex(c->Index());
        db::Abort();
    }
    // d. The reason for a changed price, where the company asks for it.
    if (!pesoVivo() && Ligado(Q_Parametros, "UTILIZA_MOTIVO_RECLASSIFICACAO") &&
        campo("VALOR_UNITARIO").OldValue() != campo("VALOR_UNITARIO").Value()) {
        if (!PedeJustificativaPreco(campo("ID_LOTE_ABATE_PRECO").Value())) {
            ui::MessageDlg(QStringLiteral("Para alterar o Valor unitário, é necessário informar a Justificativa! "),
                           ui::MsgDlgType::Error, ui::mbOK);
            db::Abort();
        }
    }
}

void TF_OrdemCompraDetalhe::Q_LoteAbatePrecoAfterPost(db::DataSet&) {
    // The price row is stored at once, whatever becomes of the order's own changes.
    Q_LoteAbatePreco.ApplyUpdates();
    Q_LoteAbatePreco.CommitUpdates();
    AtualizaTotaisLote();
}

bool TF_OrdemCompraDetalhe::PedeJustificativaPreco(const QVariant& idLoteAbatePreco) {
    auto* dialogo = ui::Create<TF_OrdemCompraDetalheJustificativa>(this);
    bool ok = false;
    try {
        dialogo->id_lote_abate_preco = idLoteAbatePreco;
        ok = dialogo->ShowModal() == ui::mrOk;
    } catch (...) {
        dialogo->Free();
        throw;
    }
    dialogo->Free();
    return ok;
}

void TF_OrdemCompraDetalhe::AtualizaSituacaoItens(const QString& situacao) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("UPDATE /*PRG# 3362*/ ORBEX_PEC.ITEM_ORDEM_COMPRA_GADO SET SITUACAO = :SITUACAO"),
             QStringLiteral(" WHERE ID_ORDEM_COMPRA_GADO = :ORDEM")};
    q.ParamByName(QStringLiteral("SITUACAO")).SetAsString(situacao);
    q.ParamByName(QStringLiteral("ORDEM")).SetValue(Ordem());
    q.ExecSQL();
    // The situations hold even when a later step fails.
    if (db::Data_Base().InTransaction()) db::Data_Base().Commit();
    if (Q_Item_Ordem_Compra_Gado.Active()) AtivaQuery();
}

void TF_OrdemCompraDetalhe::ValidaPrecosLiberacao() {
    const bool cota = numeroParametroCompra("VALIDAR_COTA_OC") == 1;
    const bool metodoF = F_OrdemCompra != nullptr && F_OrdemCompra->Q_Parametro_Compra.Active() &&
                         !F_OrdemCompra->Q_Parametro_Compra.IsEmpty() &&
                         F_OrdemCompra->Q_Parametro_Compra.FieldByName(QStringLiteral("VALIDAR_COTA_METODO")).AsString() ==
                             QLatin1String("F");
    if (!parametroCompra("UTILIZA_LIBERACAO_PRECO") && !(cota && metodoF)) return;

    // The order's payment forms: cash when any line is cash (the kind each line took
    // from its form when it was typed).
    db::Query formas(db::Data_Base());
    formas.SQL = {QStringLiteral("SELECT /*PRG# 3362*/"),
                  QStringLiteral("       COUNT(DISTINCT CASE WHEN P.FORMA_PAGAMENTO = 'VI' THEN P.CODIGO_FORMA_PAGAMENTO END) VI,"),
                  QStringLiteral("       COUNT(DISTINCT CASE WHEN NVL(P.FORMA_PAGAMENTO, 'PR') <> 'VI' THEN P.CODIGO_FORMA_PAGAMENTO END) PR"),
                  QStringLiteral("  FROM ORBEX_PEC.FORMA_PAGAMENTO_ORDEM_COMPRA P"),
                  QStringLiteral(" WHERE P.ID_ORDEM_COMPRA_GADO = :ORDEM")};
    formas.ParamByName(QStringLiteral("ORDEM")).SetValue(Ordem());
    formas.Open();
    const bool avista = formas.FieldByName(QStringLiteral("VI")).AsFloat() > 0;
    if (!avista && formas.FieldByName(QStringLiteral("PR")).AsFloat() == 0)
        interrompe(QStringLiteral("É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!"));
    const QString forma = avista ? QStringLiteral("VI") : QStringLiteral("PR");
    const bool dataDigitacao = numeroParametroCompra("COTA_ABATE_DATA_DIGITACAO") != 0;
    const QDateTime dataCota(campoLista(dataDigitacao ? "Data" : "Data Abate").AsDateTime().date(), QTime(0, 0));
    auto recusa = [this](const QString& texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
        AtualizaSituacaoItens(QStringLiteral("A"));
        db::Abort();
    };
    db::DataSet& linhas = Q_LoteAbatePreco;
    for (linhas.First(); !linhas.Eof(); linhas.Next()) {
        const QVariant especie = linhas.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).Value();
        const double original = linhas.FieldByName(QStringLiteral("VALOR_UNITARIO_ORIGINAL")).AsFloat();
        const double unitario = linhas.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat();
        double cotaPreco = 0;
        if (cota) {
            db::Query q(db::Data_Base());
            q.SQL = {QStringLiteral("SELECT /*PRG# 3362*/ I.PRECO_AVISTA, I.PRECO_APRAZO"),
                     QStringLiteral("  FROM ORBEX_PEC.COTA_COMPRA_GADO C"),
                     QStringLiteral("  JOIN ORBEX_PEC.ITEM_COTA_COMPRA_GADO I ON I.ID_COTA_COMPRA_GADO = C.ID_COTA_COMPRA_GADO"),
                     QStringLiteral(" WHERE C.DATA = :DATA AND C.CODIGO_EMPRESA = :EMPRESA"),
                     QStringLiteral("   AND I.ID_ESPECIE_GADO = :ESPECIE AND I.UF = :UF"),
                     QStringLiteral(" ORDER BY C.ID_COTA_COMPRA_GADO DESC LIMIT 1")};
            q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(dataCota);
            q.ParamByName(QStringLiteral("EMPRESA")).SetValue(campoLista("Empresa").Value());
            q.ParamByName(QStringLiteral("ESPECIE")).SetValue(especie);
            q.ParamByName(QStringLiteral("UF")).SetValue(campoLista("UF").Value());
            q.Open();
            if (q.IsEmpty()) recusa(QStringLiteral("Não Existe Cota Cadastrada para esta Data!"));
            cotaPreco = q.FieldByName(avista ? QStringLiteral("PRECO_AVISTA") : QStringLiteral("PRECO_APRAZO")).AsFloat();
            if (original > cotaPreco)
                recusa(QStringLiteral("O Valor Negociado Ultrapassa o valor da cota ") +
                       db::FormatFloat(QStringLiteral("###,###0.00"), cotaPreco) + QStringLiteral(" !"));
        }
        db::Query libera(db::Data_Base());
        libera.SQL = {QStringLiteral("SELECT /*PRG# 3362*/ VALOR FROM ("),
                      QStringLiteral("  SELECT ID_LIBERACAO_COTA CHAVE, VALOR_ARROBA_LIBERADO VALOR FROM ORBEX_PEC.LIBERACAO_COTA"),
                      QStringLiteral("   WHERE CODIGO_EMPRESA = :EMPRESA AND ID_ORDEM_COMPRA_GADO = :ORDEM"),
                      QStringLiteral("     AND ID_ESPECIE_GADO = :ESPECIE AND FORMA_PAGAMENTO = :FORMA AND DATA_VENCIMENTO = :DATA"),
                      QStringLiteral("  UNION ALL"),
                      QStringLiteral("  SELECT ID_LOTE_ABATE_PRECO_LIBERADO, PRECO_LIBERADO FROM ORBEX_PEC.LOTE_ABATE_PRECO_LIBERADO"),
                      QStringLiteral("   WHERE ID_LOTE_ABATE_PRECO = :ID_LOTE_ABATE_PRECO) X"),
                      QStringLiteral(" ORDER BY CHAVE DESC LIMIT 1")};
        libera.ParamByName(QStringLiteral("EMPRESA")).SetValue(campoLista("Empresa").Value());
        libera.ParamByName(QStringLiteral("ORDEM")).SetValue(Ordem());
        libera.ParamByName(QStringLiteral("ESPECIE")).SetValue(especie);
        libera.ParamByName(QStringLiteral("FORMA")).SetAsString(forma);
        libera.ParamByName(QStringLiteral("DATA")).SetAsDateTime(dataCota);
        libera.ParamByName(QStringLiteral("ID_LOTE_ABATE_PRECO")).SetValue(linhas.FieldByName(QStringLiteral("ID_LOTE_ABATE_PRECO")).Value());
        libera.Open();
        double liberado = libera.IsEmpty() ? 0 : libera.FieldByName(QStringLiteral("VALOR")).AsFloat();
        const bool acima = linhas.FieldByName(QStringLiteral("UNITARIO_CALCULADO")).AsFloat() < unitario;
        if (libera.IsEmpty() && acima) {
            if (unitario > cotaPreco) recusa(QStringLiteral("É Necessário Fazer a Liberação de Preço para este Lote!"));
            liberado = cotaPreco;
        }
        if (unitario > liberado && acima)
            recusa((avista ? QStringLiteral("Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é ")
                           : QStringLiteral("Valor ultrapassa a Liberação de Preço! O Valor à Prazo permitido é ")) +
                   db::FormatFloat(QStringLiteral("###,###0.00"), liberado));
    }
    AtualizaSituacaoItens(QStringLiteral("L"));
}

void TF_OrdemCompraDetalhe::b_LiberaFaturamentoClick(ui::TObject*) {
    if (!b_LiberaFaturamento->Enabled() || !Q_LoteAbate.Active() || Q_LoteAbate.IsEmpty()) return;
    Sinaliza liberando(vLiberandoFaturamento);
    if (emEdicao(Q_LoteAbatePreco)) Q_LoteAbatePreco.Post();
    if (F_OrdemCompra->MainTable.State() == db::DataSetState::Edit) {
        Grava();
        F_OrdemCompra->MainTable.Edit();
    }
    const QVariant lote = Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value();
    auto reabreLotes = [this, &lote] {
        Q_LoteAbate.Close();
        Q_LoteAbate.Open();
        Q_LoteAbate.Locate(QStringLiteral("ID_LOTE_ABATE"), lote);
    };
    if (liberado_faturamento) {
        if (VerificaCurralNaoAlocado(Ordem().toDouble(), campoLista("Empresa").AsFloat(), campoLista("Data Abate").AsDateTime()))
            db::Abort();
        if (!VerificaLoteEncerrado(lote.toDouble())) db::Abort();
        if (ui::MessageDlg(QStringLiteral("Deseja liberar a ordem de compra para o faturamento?"), ui::MsgDlgType::Confirmation,
                           ui::mbYesNo) != ui::mrYes)
            return;
        if (parametroCompra("CONTROLE_DESCONTO")) {
            db::Query q(db::Data_Base());
            q.SQL = {
                QStringLiteral("SELECT /*PRG# 3362*/ E.DESCRICAO ESPECIE, C.DESCRICAO CLASSIFICACAO, T.DESCRICAO TIPIFICACAO,"),
                QStringLiteral("       Q.DESCRICAO QUALIDADE"),
                QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE L"),
                QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE_PRECO P ON P.ID_LOTE_ABATE = L.ID_LOTE_ABATE"),
                QStringLiteral("  LEFT JOIN ORBEX_PEC.CLASSIFICACAO_PESAGEM C ON C.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM"),
                QStringLiteral("  LEFT JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = C.ID_ESPECIE_GADO"),
                QStringLiteral("  LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO"),
                QStringLiteral("  LEFT JOIN ORBEX_PEC.QUALIDADE_CARCACA Q ON Q.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA"),
                QStringLiteral(" WHERE L.ID_ORDEM_COMPRA_GADO = :ORDEM"),
                QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_PEC.ORDEM_COMPRA_TABELA_DESCONTO OT"),
                QStringLiteral("                     JOIN ORBEX_PEC.TABELA_DESCONTO TD ON TD.ID_TABELA_DESCONTO = OT.ID_TABELA_DESCONTO"),
                QStringLiteral("                    WHERE OT.ID_ORDEM_COMPRA_GADO = L.ID_ORDEM_COMPRA_GADO"),
                QStringLiteral("                      AND TD.ID_CLASSIFICACAO_PESAGEM = P.ID_CLASSIFICACAO_PESAGEM"),
                QStringLiteral("                      AND TD.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO"),
                QStringLiteral("                      AND TD.ID_QUALIDADE_CARCACA = P.ID_QUALIDADE_CARCACA)"),
                QStringLiteral(" ORDER BY E.DESCRICAO, C.DESCRICAO, T.DESCRICAO, Q.DESCRICAO LIMIT 1")};
            q.ParamByName(QStringLiteral("ORDEM")).SetValue(Ordem());
            q.Open();
            if (!q.IsEmpty())
                interrompe(QStringLiteral("Operação não permitida! Não existe negociação de desconto cadastrada para a \n"
                                          "Espécie: %1\nClassificação: %2\nTipificação: %3\nQualidade: %4\nProcesso Interrompido")
                               .arg(q.FieldByName(QStringLiteral("ESPECIE")).AsString(),
                                    q.FieldByName(QStringLiteral("CLASSIFICACAO")).AsString(),
                                    q.FieldByName(QStringLiteral("TIPIFICACAO")).AsString(),
                                    q.FieldByName(QStringLiteral("QUALIDADE")).AsString()));
        }
        {
            db::Query q(db::Data_Base());
            q.SQL = {
                QStringLiteral("SELECT /*PRG# 3362*/"),
                QStringLiteral("  SUM(CASE WHEN P.VALOR_UNITARIO IS NULL OR ROUND(P.VALOR_UNITARIO, 2) <= 0 THEN 1 ELSE 0 END) SEM_VALOR,"),
                QStringLiteral("  SUM(CASE WHEN P.ID_ESPECIE_GADO_NOTA IS NULL AND L.SITUACAO_LOTE = 'C' THEN 1 ELSE 0 END) SEM_NOTA,"),
                QStringLiteral("  SUM(CASE WHEN P.ESPECIE_PAUTA IS NULL THEN 1 ELSE 0 END) SEM_PAUTA,"),
                QStringLiteral("  SUM(CASE WHEN P.DESCONTO IS NULL THEN 1 ELSE 0 END) SEM_DESCONTO,"),
                QStringLiteral("  SUM(CASE WHEN P.PESO_LIQUIDO IS NULL OR TRUNC(P.PESO_LIQUIDO) <= 0 THEN 1 ELSE 0 END) SEM_PESO"),
                QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE_PRECO P"),
                QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = P.ID_LOTE_ABATE"),
                QStringLiteral("  LEFT JOIN ORBEX_PEC.TIPIFICACAO_GADO T ON T.ID_TIPIFICACAO_GADO = P.ID_TIPIFICACAO_GADO"),
                QStringLiteral(" WHERE P.ID_LOTE_ABATE = :LOTE AND P.TIPO_PESO = :TIPO AND P.QUANTIDADE > 0"),
                QStringLiteral("   AND NVL(T.GRAXARIA, 0) <> 1")};
            q.ParamByName(QStringLiteral("LOTE")).SetValue(lote);
            q.ParamByName(QStringLiteral("TIPO")).SetAsString(pesoVivo() ? QStringLiteral("V") : QStringLiteral("M"));
            q.Open();
            const std::pair<const char*, const char*> checagens[] = {
                {"SEM_VALOR", "Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual a zero."},
                {"SEM_NOTA", "Existe Classificação sem Espécie Nota Preenchida."},
                {"SEM_PAUTA", "Existe Classificação sem Espécie Pauta Preenchida."},
                {"SEM_DESCONTO", "Existe Classificação sem Desconto Preenchido."},
                {"SEM_PESO", "Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou igual a zero."}};
            for (const auto& [coluna, texto] : checagens)
                if (q.FieldByName(QString::fromUtf8(coluna)).AsFloat() > 0)
                    interrompe(QString::fromUtf8(texto) + QStringLiteral("\nProcesso Interrompido"));
        }
        cxGrid1->SetEnabled(false);
        try {
            for (Q_LoteAbatePreco.First(); !Q_LoteAbatePreco.Eof(); Q_LoteAbatePreco.Next()) {
                if (Q_LoteAbatePreco.FieldByName(QStringLiteral("ESPECIE_PAUTA")).Value() !=
                    Q_LoteAbatePreco.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).Value())
                    interrompe(QStringLiteral("Existe Espécie Pauta diferente da Espécie Abatida.\nProcesso Interrompido"));
                if (Q_LoteAbatePreco.FieldByName(QStringLiteral("TIPIFICACAO")).AsString().isEmpty())
                    interrompe(QStringLiteral("Tipificação das Pesagens não informada.\nProcesso Interrompido"));
            }
        } catch (...) {
            cxGrid1->SetEnabled(true);
            throw;
        }
        cxGrid1->SetEnabled(true);
        if (pesoVivo()) {
            db::Query q(db::Data_Base());
            q.SQL = {QStringLiteral("SELECT /*PRG# 3362*/ E.DESCRICAO,"),
                     QStringLiteral("       SUM(CASE WHEN P.TIPO_PESO = 'V' THEN P.QUANTIDADE ELSE 0 END) VIVO,"),
                     QStringLiteral("       SUM(CASE WHEN P.TIPO_PESO = 'M' AND P.PESO > 0 THEN P.QUANTIDADE ELSE 0 END) MORTO"),
                     QStringLiteral("  FROM ORBEX_PEC.LOTE_ABATE_PRECO P"),
                     QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_NOTA"),
                     QStringLiteral(" WHERE P.ID_LOTE_ABATE = :LOTE"),
                     QStringLiteral(" GROUP BY E.ID_ESPECIE_GADO, E.DESCRICAO ORDER BY E.DESCRICAO")};
            q.ParamByName(QStringLiteral("LOTE")).SetValue(lote);
            q.Open();
            for (q.First(); !q.Eof(); q.Next())
                if (q.FieldByName(QStringLiteral("MORTO")).AsFloat() > q.FieldByName(QStringLiteral("VIVO")).AsFloat())
                    interrompe(QStringLiteral("Quantidades divergentes entre peso vivo e peso morto da Espécie ") +
                               q.FieldByName(QStringLiteral("DESCRICAO")).AsString() +
                               QStringLiteral(".\nProcesso Interrompido"));
        }
        if (DBE_Comissao->Visible() && campoLista("VALOR_COMISSAO").IsNull())
            interrompe(QStringLiteral("É necessário informar o Valor da Comissão para poder liberar a Ordem de Compra para "
                                      "Faturamento!\nProcesso Interrompido"));
        ValidaPrecosLiberacao();
        db::StoredProc libera(db::Data_Base(), QStringLiteral("orbex_pec.pkg_lote_abate__liberar_faturamento"));
        libera.AddParam(QStringLiteral("p_id_lote_abate")).SetValue(lote);
        libera.ExecProc();
        if (db::Data_Base().InTransaction()) db::Data_Base().Commit();
        login_alteracao_LoteAbatePreco = false;
        BloqueiaPrecosLote();
        reabreLotes();
        SpeedButton1->SetEnabled(false);
        liberado_faturamento = false;
        b_LiberaFaturamento->SetHint(ordem_compra::DicaLiberaFaturamento(false));
        liberaDadosNegociacao(false);
        HabilitaValorComissao(false);
    } else {
        if (ui::MessageDlg(QStringLiteral("Deseja desfazer a liberação da ordem de compra para o faturamento?"),
                           ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
            return;
        db::StoredProc desfaz(db::Data_Base(), QStringLiteral("orbex_pec.pkg_lote_abate__desfazer_liberacao_faturamento"));
        desfaz.AddParam(QStringLiteral("p_id_lote_abate")).SetValue(lote);
        desfaz.ExecProc();
        if (db::Data_Base().InTransaction()) db::Data_Base().Commit();
        reabreLotes();
        SpeedButton1->SetEnabled(true);
        liberado_faturamento = true;
        b_LiberaFaturamento->SetHint(ordem_compra::DicaLiberaFaturamento(true));
        liberaDadosNegociacao(true);
        HabilitaValorComissao(true);
    }
    AtualizaVinculoOrdemRecebimento(false);
}

bool TF_OrdemCompraDetalhe::LoteAtualFaturado() {
    if (!Q_LoteAbate.Active() || Q_LoteAbate.IsEmpty()) return false;
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 3362*/ 1 FROM ORBEX_PEC.ACERTO_LOTE AL"),
             QStringLiteral("  JOIN ORBEX_PEC.ACERTO A ON A.ID_ACERTO = AL.ID_ACERTO"),
             QStringLiteral(" WHERE AL.ID_LOTE_ABATE = :ID_LOTE_ABATE AND A.ENCERRADO = 1 AND A.CANCELADO = 0")};
    q.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetValue(Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).Value());
    q.Open();
    if (q.IsEmpty()) return false;
    ui::MessageDlg(QStringLiteral("Operação não Permitida!\nOrdem de Compra Faturada!"), ui::MsgDlgType::Warning, ui::mbOK);
    return true;
}

void TF_OrdemCompraDetalhe::AbreRecebimentos() {
    Q_Recebimento.Close();
    Q_Recebimento.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(Ordem());
    Q_Recebimento.Open();
}

void TF_OrdemCompraDetalhe::btnAcertoClick(ui::TObject*) {
    PostaLotePendente();
    if (Q_LoteAbatePreco.Active() && emEdicao(Q_LoteAbatePreco)) Q_LoteAbatePreco.Post();
    if (Q_LoteAbatePreco.Active()) {
        Q_LoteAbatePreco.ApplyUpdates();
        Q_LoteAbatePreco.CommitUpdates();
    }
    F_Acerto = ui::Create<TF_Acerto>(this);
    F_Acerto->FIdOrdemCompraGado = Ordem().toDouble();
    forms::ExecutaEDepois([] { F_Acerto->ShowModal(); },
                          [] {
                              F_Acerto->Free();
                              F_Acerto = nullptr;
                          });
}

void TF_OrdemCompraDetalhe::SpeedButton39Click(ui::TObject*) {
    if (!SpeedButton39->Enabled()) return;
    if (MainTable != nullptr && MainTable->State() == db::DataSetState::Edit) {
        Grava();
        MainTable->Edit();
    }
    const auto reabre = [this] {
        Q_LoteAbate.Close();
        Q_LoteAbate.ParamByName(QStringLiteral("ID_ORDEM_COMPRA")).SetValue(Ordem());
        Q_LoteAbate.Open();
        Q_LoteAbatePreco.Close();
        Q_LoteAbatePreco.Open();
    };
    forms::ExecutaEDepois(
        [] {
            F_OrdemCompraAlteraEscalaAbate = ui::Create<TF_OrdemCompraAlteraEscalaAbate>(nullptr);
            F_OrdemCompraAlteraEscalaAbate->ShowModal();
        },
        [reabre] {
            if (F_OrdemCompraAlteraEscalaAbate != nullptr) F_OrdemCompraAlteraEscalaAbate->Free();
            F_OrdemCompraAlteraEscalaAbate = nullptr;
            reabre();
        });
}

void TF_OrdemCompraDetalhe::SpeedButton4Click(ui::TObject*) {
    for (db::Query* q : {&Q_LoteAbate, &Q_LoteAbatePreco}) {
        if (!q->Active() || !emEdicao(*q)) continue;
        q->Post();
        q->ApplyUpdates();
        q->CommitUpdates();
    }
    forms::ExecutaEDepois(
        [] {
            F_ReclassificacaoPesagens = ui::Create<TF_ReclassificacaoPesagens>(nullptr);
            F_ReclassificacaoPesagens->ShowModal();
        },
        [] {
            if (F_ReclassificacaoPesagens != nullptr) F_ReclassificacaoPesagens->Free();
            F_ReclassificacaoPesagens = nullptr;
        });
    Q_LoteAbatePreco.Close();
    Q_LoteAbatePreco.Open();
}
