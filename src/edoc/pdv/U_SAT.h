#pragma once

// The CF-e SAT of a coupon: TSAT holds one coupon's SAT parameters and builds, sends,
// consults, cancels and prints its CF-e through the e-doc manager instance that drives
// the point of sale's SAT device (at the point's SAT_IP and SAT_PORTA); TF_SAT carries
// the queries of the point-of-sale connection, the HTTP client and the text routines.

#include <memory>
#include <stdexcept>

#include <QString>
#include <QStringList>

#include "platform/data/Query.h"
#include "src/edoc/manager/ManagerEdoc.h"
#include "src/edoc/pdv/TiposPDV.h"

namespace ui {
class TRichEdit;
}

// The SAT has no CF-e for the coupon.
class TRegistroNaoEncontrado : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TF_SAT {
public:
    TF_SAT();
    QString Caption = QStringLiteral("SAT");

    std::unique_ptr<db::Query> Q_PDV_CUPOM, Q_PARAMETRO_PDV, Q_TagsSAT, Q_TagsSatItem, Q_TagsRecebCupom;
    std::unique_ptr<db::Query> Q_PDV_CUPOM_DBE;
    edoc::ClienteManager IdHTTP1;

    // Every column of the current row up to the first named "FIM": a null writes
    // nothing, any other its name, "=" and the value with its accents replaced, its
    // lines joined and trimmed.
    void GerarTags(QStringList& arquivo, const db::DataSet& Q_Tags);
    QString ReplaceCaracteres(const QString& value) { return edoc::pdv::ReplaceCaracteres(value); }
};

extern TF_SAT* F_SAT;

class TSAT {
public:
    // The coupon's SAT parameters, checked; the point of sale's only (no delimiter).
    TSAT(double id_cupom, TTipoConexao tipoConexao);
    explicit TSAT(double sequencialPDV);
    ~TSAT();
    TSAT(const TSAT&) = delete;
    TSAT& operator=(const TSAT&) = delete;

    void GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, const db::DataSet& q_Parametros, ui::TRichEdit* mmFita);
    edoc::TRetornoManager enviarCFESat(int vExisteCST900, TNFCe& rCFe, const db::DataSet& q_Parametros,
                                       ui::TRichEdit* mmFita);
    edoc::TRetornoManager ConsultarCFeSAT();
    edoc::TRetornoManager CancelarCFESAT(const QString& Chave_Acesso, const QString& justificativa);
    QString ImprimirCFE(const QString& chaveAcesso);

    QString descricao() const { return FDescricao; }
    QString chave() const { return FChave; }
    QString numeroCupom() const { return FNumeroCupom; }
    QString protocolo() const { return FProtocolo; }
    QString delimitador() const { return FDelimitador; }
    QString Stat() const { return FStat; }
    QString NomeImpressora() const { return FNomeImpressora; }
    QString Serie() const { return FSerie; }

private:
    // The point of sale's SAT settings of the query opened with one key; the address
    // and port are required.
    void lerPontoDeVenda(db::Query& q, const QString& parametro, double valor);
    static QString valorSat(const db::Query& q, const char* campo);
    void carregarCliente(double codigoEmpresa);
    void atualizarCupomSAT(const QString& situacao);
    void gravarTX2SAT(const QString& texto);
    void verificarExcecaoSAT(const QString& retorno) const;
    // The answer's fields at the delimiter; an answer without it is refused.
    QStringList campos(const QString& retorno) const;

    QString FPortaSat, FIpSat, FSerie;
    double FSequencialPDV = 0;
    QString FIdCupom, FDelimitador, FDescricao, FChave, FNumeroCupom, FProtocolo, FStat, FNumeroCupomConsulta,
        FNomeImpressora, FFormaImpressao, FDataEmissao, FHoraEmissao;
};
