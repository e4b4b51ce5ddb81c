#pragma once

// The position dialogs of the cheque picture: line and column of one part of a bank's
// cheque, typed straight into the bank record being edited. They differ only in their
// caption and the two columns.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace db {
class DataSource;
}

class TCF_BancoDetalheChequeValores : public ui::TForm {
public:
    TCF_BancoDetalheChequeValores(QWidget* owner, const QString& name, db::DataSource* banco, const QString& caption,
                                  const QString& colunaLinha, const QString& colunaColuna);

    ui::TLabel* Label1;
    ui::TDBEdit* DBEdit1;
    ui::TLabel* Label2;
    ui::TDBEdit* DBEdit2;
    ui::TButton* B_Ok;
    ui::TButton* B_Cancela;

    void FormShow(ui::TObject* Sender);
    void B_OkClick(ui::TObject* Sender);
    void B_CancelaClick(ui::TObject* Sender);
};

class TF_BancoDetalheChequeValores : public TCF_BancoDetalheChequeValores {
public:
    TF_BancoDetalheChequeValores(QWidget* owner, db::DataSource* banco);
};

class TF_BancoDetalheChequeExtenso1 : public TCF_BancoDetalheChequeValores {
public:
    TF_BancoDetalheChequeExtenso1(QWidget* owner, db::DataSource* banco);
};

class TF_BancoDetalheChequeExtenso2 : public TCF_BancoDetalheChequeValores {
public:
    TF_BancoDetalheChequeExtenso2(QWidget* owner, db::DataSource* banco);
};

class TF_BancoDetalheChequeNominal : public TCF_BancoDetalheChequeValores {
public:
    TF_BancoDetalheChequeNominal(QWidget* owner, db::DataSource* banco);
};

class TF_BancoDetalheChequeData : public TCF_BancoDetalheChequeValores {
public:
    TF_BancoDetalheChequeData(QWidget* owner, db::DataSource* banco);
};

class TF_BancoDetalheChequeAno : public TCF_BancoDetalheChequeValores {
public:
    TF_BancoDetalheChequeAno(QWidget* owner, db::DataSource* banco);
};
