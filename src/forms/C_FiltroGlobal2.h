#pragma once

// The filter builder of the newer browse lists: criteria rows (connector, field,
// operator, one or two values) that become the WHERE section of the list's query.
// Every typed value is a bound parameter; the new statement is tried against the
// database, with a condition that is always false, before the list is rewritten.

#include <vector>

#include <QVariant>

#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/DBCtrlGrid.h"

class TF_FiltroGlobal2 : public ui::TForm {
public:
    explicit TF_FiltroGlobal2(QWidget* owner = nullptr);

    db::MemTable Q_Criterio;
    db::DataSource DS_Criterio;
    ui::TPanel* Panel2;
    ui::TLabel* Label1;
    ui::TLabel* Label2;
    ui::TLabel* Label3;
    ui::TLabel* Label4;
    forms::TDBNavigator* DBNavigator1;
    forms::TDBCtrlGrid* DBCtrlGrid1;
    ui::TDBComboBox* DBComboBox3;
    ui::TDBComboBox* DBComboBox1;
    ui::TDBComboBox* DBComboBox2;
    ui::TDBEdit* DBEdit1;
    ui::TDBEdit* DBEdit2;
    db::Query QryTeste;
    ui::TPanel* Panel_ToolBar;
    ui::TToolBar* ToolBar1;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;

    // The last Filtro changed the caller's query.
    bool OK = false;

    // Shows the criteria rows (loaded by the caller into Q_Criterio); on OK with a
    // statement the database accepts, rewrites the WHERE section of MTable and reopens it.
    void Filtro(db::Query& MTable);
    // Tries the statement with its bound values; true when the database accepts it.
    // Otherwise `motivo` (when given) receives the server's reason. A lost connection
    // is not a refusal of the criteria: it propagates.
    bool TestaCriterio(const QStringList& linhas, bool temCriterios, QString* motivo = nullptr);

    void B_OK1Click();
    void B_Cancela1Click();
    void Q_CriterioAfterInsert();
    void DBEdit1Click();
    void DBEdit2Click();
    void DBComboBox2Change();

private:
    struct ValorParametro {
        QString nome;
        QVariant valor;
        db::FieldType tipo = db::FieldType::Unknown;
    };
    void LigaParametros(db::Query& consulta) const;

    std::vector<ValorParametro> ParametersValues;  // MTable's own, then the criteria's
    QString CampoDefault;
};
