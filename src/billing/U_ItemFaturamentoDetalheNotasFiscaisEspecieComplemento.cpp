#include "src/billing/U_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/billing/U_ItemFaturamentoDetalheNotasFiscais.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"

TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento(
    TF_ItemFaturamentoDetalheNotasFiscais& notas, QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento")), notas_(notas) {
    SetCaption(QStringLiteral("Detalhes do Acerto - Notas Fiscais - Espécie Complementadas"));
    SetClientSize(460, 170);
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alClient);
    Panel1->SetCaption({});
    QWidget* w = Panel1->ClientWidget();
    auto rotulo = [w](const QString& nome, const QString& caption, int left, int top) {
        auto* l = new ui::TLabel(w, nome);
        l->SetBounds(left, top, 0, 13);
        l->SetCaption(caption);
        return l;
    };
    auto edit = [w](const QString& nome, const QString& campo, int left, int top, int width) {
        auto* e = new ui::TDBEdit(w, nome);
        e->SetBounds(left, top, width, 21);
        e->SetDataField(campo);
        return e;
    };
    Label1 = rotulo(QStringLiteral("Label1"), QStringLiteral("Espécie"), 8, 8);
    DBEditEspecie = edit(QStringLiteral("DBEditEspecie"), QStringLiteral("ID_ESPECIE_GADO"), 8, 22, 60);
    b_especie = new ui::TSpeedButton(w, QStringLiteral("b_especie"));
    b_especie->SetBounds(70, 22, 23, 22);
    b_especie->SetCaption(QStringLiteral("..."));
    b_especie->SetHint(QStringLiteral("Pesquisa Espécie"));
    DBText1 = new ui::TDBText(w, QStringLiteral("DBText1"));
    DBText1->SetAutoSize(false);
    DBText1->SetBounds(98, 26, 300, 16);
    DBText1->SetDataField(QStringLiteral("DESCRICAO_ESPECIE"));
    DBText1->SetFontColor(ui::clNavy);
    DBText1->SetFontStyle(ui::fsBold);
    Label2 = rotulo(QStringLiteral("Label2"), QStringLiteral("Quantidade"), 8, 52);
    DBEditQuantidade = edit(QStringLiteral("DBEditQuantidade"), QStringLiteral("QUANTIDADE"), 8, 66, 80);
    Label3 = rotulo(QStringLiteral("Label3"), QStringLiteral("Valor Unitário"), 100, 52);
    DBEditValorUnitario = edit(QStringLiteral("DBEditValorUnitario"), QStringLiteral("VALOR_UNITARIO"), 100, 66, 110);
    Label4 = rotulo(QStringLiteral("Label4"), QStringLiteral("Valor Total"), 222, 52);
    DBEditValorTotal = edit(QStringLiteral("DBEditValorTotal"), QStringLiteral("VALOR_TOTAL"), 222, 66, 110);
    for (ui::TDBEdit* e : {DBEditEspecie, DBEditQuantidade, DBEditValorUnitario, DBEditValorTotal})
        e->SetDataSource(&notas_.DS_AcertoEspecieComplemento);
    DBText1->SetDataSource(&notas_.DS_AcertoEspecieComplemento);
    FirstTabField = DBEditEspecie;

    OnCloseQuery = [this](ui::TObject* s, bool& c) { FormCloseQuery(s, c); };
    DBEditEspecie->OnExit = [this](ui::TObject* s) { DBEditEspecieExit(s); };
    DBEditEspecie->OnKeyPress = [this](ui::TObject* s, QChar& k) { DBEditEspecieKeyPress(s, k); };
    b_especie->OnClick = [this](ui::TObject* s) { b_especieClick(s); };
    DBEditQuantidade->OnExit = [this](ui::TObject* s) { DBEditQuantidadeExit(s); };
    DBEditValorUnitario->OnExit = [this](ui::TObject* s) { DBEditValorUnitarioExit(s); };
}

db::Query& TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::Especies() const {
    return notas_.Q_AcertoEspecieComplemento;
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::FormShow(ui::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    db::Query& especies = Especies();
    const int categoria =
        static_cast<int>(notas_.Detalhe().Q_AcertoNotaFiscal.FieldByName(QStringLiteral("CATEGORIA_NOTA_PROPRIA")).AsInteger());
    const auto q = notas_.qPesquisaCategoriaEntrada(categoria);
    categoriaComplemento = categoria != 0 && !q->IsEmpty() &&
                           q->FieldByName(QStringLiteral("Categoria NF Complemento")).AsInteger() == 1;
    if (categoriaComplemento) {
        if (forms::EmEdicao(especies)) {
            especies.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(0);
            especies.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(0);
        }
        DBEditValorTotal->SetReadOnly(false);
        DBEditValorTotal->SetColor(ui::clWindow);
        AtualizaValorTotal(especies);
    } else {
        if (especies.State() == db::DataSetState::Insert) especies.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(1);
        DBEditQuantidade->SetEnabled(true);
        DBEditValorTotal->SetReadOnly(true);
        DBEditValorTotal->SetColor(ui::clBtnFace);
    }
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::AtualizaValorTotal(db::DataSet& especies) {
    const bool inserindo = especies.State() == db::DataSetState::Insert;
    bool mudou = false;
    if (especies.State() == db::DataSetState::Edit)
        for (const char* campo : {"QUANTIDADE", "VALOR_UNITARIO", "VALOR_TOTAL"}) {
            const db::Field& f = especies.FieldByName(QString::fromLatin1(campo));
            if (f.Value() != f.OldValue()) mudou = true;
        }
    if (!inserindo && !mudou) return;
    const qint64 quantidade = especies.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
    const double unitario = especies.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat();
    if (quantidade != 0) {
        especies.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(static_cast<double>(quantidade) * unitario);
        Label3->SetCaption(QStringLiteral("Valor Unitário"));
    } else {
        especies.FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(unitario);
        Label3->SetCaption(QStringLiteral("Valor"));
    }
}

std::unique_ptr<db::Query> TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::qPesquisaEspecie(int especie) {
    auto q = std::make_unique<db::Query>(db::Data_Base());
    q->SQL = {
        QStringLiteral("SELECT /*PRG# 3331*/ EG.ID_ESPECIE_GADO \"Código\", EG.DESCRICAO \"Descrição\", 0 \"Incentivo Precoce\""),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_LOTE AL"),
        QStringLiteral("  JOIN ORBEX_PEC.LOTE_ABATE_PRECO LAP ON LAP.ID_LOTE_ABATE = AL.ID_LOTE_ABATE"),
        QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = LAP.ID_ESPECIE_GADO_NOTA"),
        QStringLiteral(" WHERE AL.ID_ACERTO = %1"),
    };
    const qint64 acerto = notas_.Detalhe().Q_AcertoNotaFiscal.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger();
    const QVariant empresa =
        notas_.Detalhe().Faturamento().Principal().Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    // The search dialog takes a finished statement: the keys go in as integers the
    // program formatted, never as typed text.
    q->SQL[4] = q->SQL[4].arg(acerto);
    if (especie != 0) q->SQL << QStringLiteral("   AND EG.ID_ESPECIE_GADO = %1").arg(especie);
    q->SQL << QStringLiteral(" GROUP BY EG.ID_ESPECIE_GADO, EG.DESCRICAO")
           << QStringLiteral("UNION ALL")
           << QStringLiteral("SELECT EG.ID_ESPECIE_GADO, EG.DESCRICAO, 1")
           << QStringLiteral("  FROM ORBEX_PEC.PARAMETROS P")
           << QStringLiteral("  JOIN ORBEX_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = P.ID_ESPECIE_GADO_NOVILHO")
           << QStringLiteral(" WHERE P.CODIGO_EMPRESA = %1").arg(empresa.toLongLong());
    if (especie != 0) {
        q->SQL << QStringLiteral("   AND EG.ID_ESPECIE_GADO = %1").arg(especie);
        q->Open();
    }
    return q;
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::b_especieClick(ui::TObject*) {
    const QVariant escolhida = F_PesquisaGlobal5->Open(qPesquisaEspecie(0)->SQL.join(QLatin1Char('\n')), 1, 1, 1, pgWordSearch);
    if (DBEditEspecie->CanFocus()) DBEditEspecie->SetFocus();
    if (escolhida.isNull()) return;
    db::Query& especies = Especies();
    if (!forms::EmEdicao(especies)) especies.Edit();
    especies.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).SetValue(escolhida);
    DBEditEspecieExit(DBEditEspecie);
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::DBEditEspecieKeyPress(ui::TObject* Sender, QChar& Key) {
    if (Key == QChar(ui::VK_RETURN)) b_especieClick(Sender);
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::DBEditEspecieExit(ui::TObject*) {
    db::Query& especies = Especies();
    const db::Field& especie = especies.FieldByName(QStringLiteral("ID_ESPECIE_GADO"));
    if (especie.IsNull() || !forms::EmEdicao(especies)) return;
    const int codigo = static_cast<int>(especie.AsInteger());
    if (codigo == 0) {
        especies.FieldByName(QStringLiteral("DESCRICAO_ESPECIE")).Clear();
        return;
    }
    const auto q = qPesquisaEspecie(codigo);
    especies.FieldByName(QStringLiteral("DESCRICAO_ESPECIE"))
        .SetAsString(q->IsEmpty() ? QString() : q->FieldByName(QStringLiteral("Descrição")).AsString());
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::DBEditQuantidadeExit(ui::TObject*) {
    AtualizaValorTotal(Especies());
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::DBEditValorUnitarioExit(ui::TObject*) {
    AtualizaValorTotal(Especies());
}

bool TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::ValidaQuantidade() {
    if (categoriaComplemento || Especies().FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() > 0 ||
        notas_.Detalhe().Q_AcertoNotaFiscal.FieldByName(QStringLiteral("TIPO_NOTA")).AsString() == QLatin1String("C"))
        return true;
    ui::MessageBox(QStringLiteral("Atenção! É necessário informar a quantidade, a Categoria Informada não é de Nota de Complemento"),
                   QStringLiteral("Atenção"), ui::MB_ICONWARNING);
    return false;
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::B_GravaClick(ui::TObject* Sender) {
    if (ValidaQuantidade()) TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento::FormCloseQuery(ui::TObject*, bool& CanClose) {
    if (forms::EmEdicao(Especies()) && !ValidaQuantidade()) CanClose = false;
}
