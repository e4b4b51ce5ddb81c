#pragma once

// The fiscal coupon and the referenced invoice of a manual invoice, without a window:
// the coupon search's union query (fiscal coupons of a point of sale that an outgoing
// invoice lists, and outgoing "2D" invoices of the point of sale without coupon), what
// a typed coupon number finds, and the reference fields of an outgoing invoice by its
// NF-e id.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace db {
class Database;
}

namespace outgoing {

// The point of sale (ECF) a manual invoice names by the code typed for its company
// (ORBEX_FIN.PDV), or nothing when the company has no such code.
struct PontoVendaNota {
    double sequencialPdv = 0;
    QString nomePdv;
};
std::optional<PontoVendaNota> PontoVendaDaNota(db::Database& base, double empresa, double codigoPdv);
// "ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!"
extern const QString kPontoVendaNaoCadastrado;

// The coupon fields of an invoice being edited are locked once its own NF-e is
// authorised ("A"); any other situation, or no NF-e, leaves them open.
bool CupomTravadoPelaNFe(db::Database& base, const QVariant& idNotaFiscal);

// The four values of the coupon query; a number or NF-e id of 0 matches any.
struct FiltroCupom {
    double numero = 0;
    QDate data;                // issued on or after it (the date part)
    double sequencialPdv = 0;  // the invoice's SEQUENCIAL_PDV
    double idNotaFiscal = 0;
};

// The coupon query's text with the bound parameters :numero, :data, :sequencial_pdv and
// :id_nota_fiscal; columns "Espécie", "Num. Cupom", "Série", "Data Emissão", "Valor"
// and "Id Nota", ordered by "Num. Cupom" (the search dialog's SQL).
QStringList SqlPesquisaCupons();

// The reference fields an outgoing invoice gives the manual invoice that names it.
struct NotaReferenciada {
    QString especie;
    QString serie;
    double numero = 0;
    double idNotaFiscal = 0;
    QDate dataEmissao;
};
// The outgoing invoice of an NF-e id, or nothing when none has it.
std::optional<NotaReferenciada> NotaReferenciadaPorNFe(db::Database& base, double idNotaFiscal);

// The reference search's text: outgoing invoices of the session's current company,
// neither cancelled nor denied, with an NF-e, of the bound :serie when it is not
// empty, whose customer's CNPJ or head-office CNPJ, or whose supplier's CNPJ, stands
// under key 0 of ORBEX.CLAUSULA_IN; columns "Espécie", "Série", "Nota Saída", "Data
// Saída", "Data Emissão", "Valor Total", "Codigo Empresa", "Id Nota", by series.
QStringList SqlPesquisaNotaReferencia();
// Puts the invoice customer's CNPJ alone under key 0 for the search.
void PreparaPesquisaNotaReferencia(db::Database& base, double codigoCliente);

// Leaving the referenced number with species and series filled: the company's outgoing
// invoice of that number, species and series, or nothing.
std::optional<NotaReferenciada> NotaReferenciadaDigitada(db::Database& base, double empresa, double numero,
                                                         const QString& especie, const QString& serie);

// What leaving the coupon number finds: exactly one row gives its invoice; more rows
// or none give the message to show (the number is then cleared; with several the
// search opens).
struct CupomDigitado {
    std::optional<NotaReferenciada> referencia;
    int encontrados = 0;
    QString mensagem;
    bool abrePesquisa = false;
};
CupomDigitado ProcuraCupomDigitado(db::Database& base, const FiltroCupom& filtro);

}  // namespace outgoing
