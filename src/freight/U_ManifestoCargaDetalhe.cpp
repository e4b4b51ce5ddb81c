#include "src/freight/U_ManifestoCargaDetalhe.h"

#include <QDate>

#include <cmath>
#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/freight/U_ManifestoCarga.h"
#include "src/frame/U_ORBEX.h"

TF_ManifestoCargaDetalhe* F_ManifestoCargaDetalhe = nullptr;

namespace freight {

double ProximoNumeroManifesto() {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT COALESCE(MAX(COALESCE(NUMERO_MANIFESTO, 0)), 0) + 1 NUMERO FROM ORBEX_PEC.MANIFESTO_CARGA")};
    q.Open();
    return q.FieldByName(QStringLiteral("NUMERO")).AsFloat();
}

std::vector<qint64> NumerosNotasManifesto(const QString& lista) {
    std::vector<qint64> numeros;
    for (const QString& parte : lista.split(QLatin1Char(','))) {
        const QString item = parte.trimmed();
        if (item.isEmpty()) continue;
        bool ok = false;
        const qint64 numero = item.toLongLong(&ok);
        if (!ok || numero <= 0) throw std::invalid_argument(item.toStdString());
        numeros.push_back(numero);
    }
    return numeros;
}

int AdicionaNotasManifesto(db::Database& base, double idManifesto, const QString& lista) {
    const std::vector<qint64> numeros = NumerosNotasManifesto(lista);
    if (numeros.empty()) return 0;
    QStringList marcadores;
    for (size_t i = 0; i < numeros.size(); ++i) marcadores << QStringLiteral(":NOTA%1").arg(i);

    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        // The manifest is locked while its state is read: a manifest printed or
        // cancelled on another workstation meanwhile gets no items.
        db::Query situacao(base);
        situacao.SQL = {QStringLiteral("SELECT SITUACAO FROM ORBEX_PEC.MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = :ID FOR UPDATE")};
        situacao.ParamByName(QStringLiteral("ID")).SetAsFloat(idManifesto);
        situacao.Open();
        const bool gerado = !situacao.Eof() && situacao.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("G");
        situacao.Close();
        int adicionados = 0;
        if (gerado) {
            db::Query insere(base);
            insere.SQL = {
                QStringLiteral("INSERT INTO ORBEX_PEC.ITEM_MANIFESTO_CARGA (ID_ITEM_MANIFESTO_CARGA, ID_MANIFESTO_CARGA,"),
                QStringLiteral("       SEQUENCIAL_NOTA_SAIDA, VALOR_NOTA)"),
                QStringLiteral("SELECT NEXTVAL('ORBEX_PEC.SQ_ITEM_MANIFESTO_CARGA'), :ID_MANIFESTO_CARGA, NS.SEQUENCIAL_NOTA_SAIDA, NS.VALOR_TOTAL"),
                QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
                QStringLiteral(" WHERE NS.NOTA_SAIDA IN (") + marcadores.join(QStringLiteral(", ")) + QStringLiteral(")"),
                QStringLiteral(" ORDER BY NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA"),
            };
            insere.ParamByName(QStringLiteral("ID_MANIFESTO_CARGA")).SetAsFloat(idManifesto);
            for (size_t i = 0; i < numeros.size(); ++i)
                insere.ParamByName(QStringLiteral("NOTA%1").arg(i)).SetAsFloat(static_cast<double>(numeros[i]));
            insere.ExecSQL();
            adicionados = insere.RowsAffected();
        }
        if (propria) base.Commit();
        return adicionados;
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        throw;
    }
}

}  // namespace freight

TF_ManifestoCargaDetalhe::TF_ManifestoCargaDetalhe(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_ManifestoCargaDetalhe")),
      Q_ManifestoCargaItem(db::Data_Base()),
      UPD_ManifestoCargaItem(db::Data_Base()),
      Q_Frete(db::Data_Base()) {
    F_ManifestoCargaDetalhe = this;
    SetCaption(QStringLiteral("Manifesto Carga Detalhe"));
    SetClientSize(620, 420);
    KeyPreview = true;

    Q_ManifestoCargaItem.Name = QStringLiteral("Q_ManifestoCargaItem");
    Q_ManifestoCargaItem.SQL = {
        QStringLiteral("SELECT I.ID_ITEM_MANIFESTO_CARGA, I.ID_MANIFESTO_CARGA, I.SEQUENCIAL_NOTA_SAIDA, I.VALOR_NOTA,"),
        QStringLiteral("       NS.NOTA_SAIDA, C.RAZAO_SOCIAL"),
        QStringLiteral("  FROM ORBEX_PEC.ITEM_MANIFESTO_CARGA I"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral(" WHERE I.ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA"),
        QStringLiteral(" ORDER BY NS.NOTA_SAIDA, I.ID_ITEM_MANIFESTO_CARGA"),
    };
    Q_ManifestoCargaItem.CachedUpdates = true;
    Q_ManifestoCargaItem.UpdateObject = &UPD_ManifestoCargaItem;
    UPD_ManifestoCargaItem.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_PEC.ITEM_MANIFESTO_CARGA WHERE ID_ITEM_MANIFESTO_CARGA = :OLD_ID_ITEM_MANIFESTO_CARGA")};
    Q_ManifestoCargaItem.OnUpdateError = nullptr;
    Q_Frete.Name = QStringLiteral("Q_Frete");
    Q_Frete.SQL = {
        QStringLiteral("SELECT ID_FRETE_CTRC, NOTAS_MANIFESTO FROM ORBEX_PEC.FRETE_CTRC"),
        QStringLiteral(" WHERE NUMERO_CTRC = :NUMERO_CTRC"),
        QStringLiteral(" ORDER BY ID_FRETE_CTRC LIMIT 1"),
    };

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(150);
    Panel1->SetCaption({});
    QWidget* w = Panel1->ClientWidget();
    forms::CriaRotulo(w, QStringLiteral("LabelNumero"), QStringLiteral("Número Manifesto"), 8, 6);
    DBEditNumero = forms::CriaDBEdit(w, QStringLiteral("DBEditNumero"), QStringLiteral("NUMERO_MANIFESTO"), 8, 22, 110);
    forms::CriaRotulo(w, QStringLiteral("LabelDataEmissao"), QStringLiteral("Data Emissão"), 130, 6);
    DBDateEmissao = forms::CriaDBDateEdit(w, QStringLiteral("DBDateEmissao"), QStringLiteral("DATA_EMISSAO"), 130, 22);
    forms::CriaRotulo(w, QStringLiteral("LabelFrete"), QStringLiteral("Frete CTRC"), 254, 6);
    DBEditFrete = forms::CriaDBEdit(w, QStringLiteral("DBEditFrete"), QStringLiteral("NUMERO_CTRC"), 254, 22, 100);
    B_PesquisaFrete = forms::CriaBotaoPesquisa(w, QStringLiteral("B_PesquisaFrete"), 356, 22);
    B_AdicionaNotas = new ui::TButton(w, QStringLiteral("B_AdicionaNotas"));
    B_AdicionaNotas->SetBounds(390, 20, 200, 25);
    B_AdicionaNotas->SetCaption(QStringLiteral("Adicionar Notas (F8)"));
    forms::CriaRotulo(w, QStringLiteral("LabelObservacao"), QStringLiteral("Observação"), 8, 52);
    DBMemoObservacao = new ui::TDBMemo(w, QStringLiteral("DBMemoObservacao"));
    DBMemoObservacao->SetBounds(8, 68, 582, 24);
    DBMemoObservacao->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemoObservacao->SetWordWrap(false);
    DBMemoObservacao->SetMaxLength(200);
    B_ExcluiItem = new ui::TButton(w, QStringLiteral("B_ExcluiItem"));
    B_ExcluiItem->SetBounds(8, 112, 90, 25);
    B_ExcluiItem->SetCaption(QStringLiteral("&Exclui"));

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(&DS_ManifestoCargaItem);
    DBGrid1->AddColumn(QStringLiteral("NOTA_SAIDA"), QStringLiteral("Nota Fiscal"), 100);
    DBGrid1->AddColumn(QStringLiteral("VALOR_NOTA"), QStringLiteral("Valor Total"), 110)->SetDisplayFormat(QStringLiteral(",0.00"));
    DBGrid1->AddColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Cliente"), 340);

    DBEditNumero->SetDataSource(&DS_ManifestoCarga);
    DBDateEmissao->SetDataSource(&DS_ManifestoCarga);
    DBEditFrete->SetDataSource(&DS_ManifestoCarga);
    DBMemoObservacao->SetDataSource(&DS_ManifestoCarga);
    FirstTabField = DBEditNumero;

    B_PesquisaFrete->OnClick = [this](ui::TObject* s) { B_PesquisaFreteClick(s); };
    B_AdicionaNotas->OnClick = [this](ui::TObject* s) { B_AdicionaNotasClick(s); };
    B_ExcluiItem->OnClick = [this](ui::TObject* s) { B_ExcluiItemClick(s); };
    DBEditFrete->OnExit = [this](ui::TObject* s) { DBEditFreteExit(s); };
    DBEditFrete->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == Qt::Key_F3) B_PesquisaFrete->Click();
    };
    DBMemoObservacao->OnKeyPress = [](ui::TObject*, QChar& Key) {
        if (Key >= QLatin1Char('a') && Key <= QLatin1Char('z')) Key = Key.toUpper();
    };
    OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == Qt::Key_F8) {
            Key = 0;
            B_AdicionaNotas->Click();
        }
    };
    OnDestroy = [this](ui::TObject*) {
        if (F_ManifestoCargaDetalhe == this) F_ManifestoCargaDetalhe = nullptr;
    };
}

void TF_ManifestoCargaDetalhe::FormShow(ui::TObject* Sender) {
    DS_ManifestoCarga.SetDataSet(MainTable);
    TF_DetailGrid2::FormShow(Sender);
    if (MainTable == nullptr) return;
    if (MainTable->State() == db::DataSetState::Insert)
        MainTable->FieldByName(QStringLiteral("NUMERO_MANIFESTO")).SetAsFloat(freight::ProximoNumeroManifesto());
    db::Field& data = MainTable->FieldByName(QStringLiteral("DATA_EMISSAO"));
    if (data.IsNull() && forms::EmEdicao(*MainTable)) data.SetAsDateTime(QDateTime(DataHoraServidor().date(), QTime(0, 0)));
    notas.clear();
    AbreItens();
}

void TF_ManifestoCargaDetalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == ui::caNone) return;
    Q_ManifestoCargaItem.Close();
    if (F_ManifestoCarga != nullptr) F_ManifestoCarga->Atualizar();
}

void TF_ManifestoCargaDetalhe::AbreItens() {
    Q_ManifestoCargaItem.Close();
    if (MainTable == nullptr) return;
    Q_ManifestoCargaItem.ParamByName(QStringLiteral("ID_MANIFESTO_CARGA"))
        .SetAsFloat(MainTable->FieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).AsFloat());
    Q_ManifestoCargaItem.Open();
}

void TF_ManifestoCargaDetalhe::BuscaFrete() {
    if (MainTable == nullptr) return;
    const db::Field& numero = MainTable->FieldByName(QStringLiteral("NUMERO_CTRC"));
    Q_Frete.Close();
    Q_Frete.ParamByName(QStringLiteral("NUMERO_CTRC")).SetAsFloat(numero.IsNull() ? -1 : numero.AsFloat());
    Q_Frete.Open();
    const bool achou = !Q_Frete.Eof();
    notas = achou ? Q_Frete.FieldByName(QStringLiteral("NOTAS_MANIFESTO")).AsString() : QString();
    const double id = achou ? Q_Frete.FieldByName(QStringLiteral("ID_FRETE_CTRC")).AsFloat() : 0;
    Q_Frete.Close();
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("ID_FRETE_CTRC")).SetAsFloat(id);
}

void TF_ManifestoCargaDetalhe::DBEditFreteExit(ui::TObject*) {
    if (MainTable == nullptr || !forms::EmEdicao(*MainTable)) return;
    BuscaFrete();
}

void TF_ManifestoCargaDetalhe::B_PesquisaFreteClick(ui::TObject*) {
    if (MainTable == nullptr || !forms::EmEdicao(*MainTable)) return;
    const QVariant numero = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT F.ID_FRETE_CTRC \"Chave\", F.NUMERO_CTRC \"Número\", F.DATA_EMISSAO \"Data Emissão\","
                       " R.NOME \"Remetente\", D.NOME \"Destinatário\", F.PESO_FRETE \"Peso Frete\", F.VALOR_TOTAL \"Valor Total\","
                       " CASE WHEN F.QUEMPAGA = 0 THEN 'Pago' ELSE 'A Pagar' END \"Situção\""
                       " FROM ORBEX_PEC.FRETE_CTRC F"
                       " LEFT JOIN ORBEX_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE"
                       " LEFT JOIN ORBEX_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO"
                       " /* Clausula WHERE */"
                       " /* Clausula ORDER BY */ ORDER BY F.DATA_EMISSAO DESC, F.NUMERO_CTRC DESC"),
        2, 2, 3, pgWordSearch);
    if (numero.isNull()) return;
    MainTable->FieldByName(QStringLiteral("NUMERO_CTRC")).SetValue(numero);
    DBEditFreteExit(DBEditFrete);
}

void TF_ManifestoCargaDetalhe::B_AdicionaNotasClick(ui::TObject*) {
    if (MainTable == nullptr) return;
    // The manifest is saved first, so its items have a manifest to belong to.
    BuscaFrete();
    Grava();
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
    BuscaFrete();
    if (notas.trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Nenhuma Nota Fiscal Encontrada para o Frete Informado!"), ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    try {
        freight::AdicionaNotasManifesto(db::Data_Base(), MainTable->FieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).AsFloat(), notas);
    } catch (const std::invalid_argument& e) {
        ui::MessageDlg(QStringLiteral("A lista de notas do frete tem um número inválido: \"%1\". Nenhuma nota foi adicionada.")
                           .arg(QString::fromStdString(e.what())),
                       ui::MsgDlgType::Error, ui::mbOK);
        return;
    }
    AbreItens();
}

void TF_ManifestoCargaDetalhe::B_ExcluiItemClick(ui::TObject*) {
    if (!Q_ManifestoCargaItem.Active() || Q_ManifestoCargaItem.IsEmpty()) return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes) return;
    db::Database& base = db::Data_Base();
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        Q_ManifestoCargaItem.Delete();
        Q_ManifestoCargaItem.ApplyUpdates();
        if (propria) base.Commit();
    } catch (...) {
        if (propria && base.InTransaction()) base.Rollback();
        Q_ManifestoCargaItem.CancelUpdates();
        throw;
    }
    Q_ManifestoCargaItem.CommitUpdates();
}
