#pragma once

// The shipping list being billed. The billing screen of the surrounding system fills
// it before it shows the list of the shipping list's invoices (TF_Nota_Faturada), and
// the invoice editor, the undo of billing and the freight dialogs read it there: the
// shipping list's row, the company whose sales parameters and numbering apply, the
// lock that keeps packing companies from adding invoices, and the database session
// whose transaction the undo of billing uses.

#include <QString>
#include <QVariant>

namespace db {
class Database;
}

class TRomaneioCorrente {
public:
    // The shipping list's row (ORBEX_VEN.ROMANEIO) as the billing screen reads it.
    struct Romaneio {
        double SEQUENCIAL_ROMANEIO = 0;
        // The shipping list's meat-dealer orders: those whose sales representative is
        // the customer's own entity with a commission type of composition 'R'.
        int MARCHANT = 0;
        QString DISTRIBUIR;  // 'C': a distributed shipping list
        QVariant CODIGO_EMPRESA;
        QString frete;  // 'E' paid ("Pago"), any other value "A Pagar"
    };
    // The company row: the company whose sales parameters and numbering apply.
    struct Empresa {
        QVariant CODIGO_EMPRESA;
    };

    Romaneio romaneio;
    Empresa empresa;
    // When set, packing companies may not add invoices to the shipping list.
    bool TravaAdicao = false;

    // The shared session (Data_Base() until a billing screen names another).
    db::Database& Sessao() const;
    void SetSessao(db::Database* sessao) { sessao_ = sessao; }

    // A shipping list has been set (its key above 0).
    bool Definido() const { return romaneio.SEQUENCIAL_ROMANEIO > 0; }
    // A meat-dealer (MARCHANT above 0) or distributed (DISTRIBUIR 'C') shipping list.
    bool MarchantOuDistribuido() const;
    // "Pago" or "A Pagar" from the freight terms.
    QString DescricaoFrete() const;

    // What the billing screen does when a shipping list is chosen: reads its row from
    // `base` (the meat-dealer count with it) and takes the list's company as the
    // company row. False, and nothing changed, when there is no such shipping list.
    bool Carrega(db::Database& base, double sequencialRomaneio, bool travaAdicao = false);
    // Forgets the shipping list (no list is being billed).
    void Limpa();

private:
    db::Database* sessao_ = nullptr;
};

// The one context of the running module.
extern TRomaneioCorrente RomaneioCorrente;
