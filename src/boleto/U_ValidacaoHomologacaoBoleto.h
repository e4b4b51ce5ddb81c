#pragma once

// The homologation check of a boleto's settings. A pair of charging species and
// current account is homologated with its bank: while it is in homologation every
// boleto generated for it records the settings that shaped it as the pair's key (and
// a history row); once the pair is marked homologated outside the module, the key is
// frozen and a boleto whose settings differ from it is refused, its divergences
// listed for the user. The divergences are private to the database session, so two
// workstations generating boletos at once never count or clear each other's.
//
// Every step runs on the shared session with a query of its own and opens no
// transaction of its own: inside the generation's transaction the key, its history
// and the divergences are written with the boleto.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace db {
class DataSet;
}

struct THomologacaoBoleto {
    double Id_homologacao_boleto = 0;
    QVariant Homologado;            // the text of HOMOLOGADO; "0" or empty: in homologation
    QString Chave_boleto;           // the stored key, encoded
    QString Data_chave_boleto;
    QString Usuario_chave_boleto;
    QString Versao_chave_boleto;
    QString Descricao_conta;        // never filled
    double Sequencial_titulo_receber = 0;
    double Id_especie_cobranca = 0;
    double sequencial_conta_corrente = 0;
};

// The pair's row during one check; empty outside it.
extern THomologacaoBoleto HomologacaoBoleto;

// The 58 labels of the key's fields, in the key's order (written to CAMPO_ALTERADO).
const QStringList& CamposChaveHomologacao();

// What the check reads of the generation form: its current title row, its financial
// and sales parameter rows and the three settings kept by the fill.
struct TDadosHomologacao {
    db::DataSet& Titulo;                  // Q_Impressao_Boleto_Laser
    db::DataSet& ParametrosFinanceiro;    // Q_ParametrosFinanceiro
    db::DataSet& Parametros;              // Q_Parametros
    QString V_ObservacaoBoleto;
    QString V_PostoAgencia;
    QString V_DadosAgenciaBoleto;
};

// The check of the form's current title row (see the unit's comment).
void ValidarHomologacaoBoleto(const TDadosHomologacao& dados);
// The same, on the generation form by its members' names.
template <class Formulario>
void ValidarHomologacaoBoleto(Formulario& form) {
    ValidarHomologacaoBoleto(TDadosHomologacao{form.Q_Impressao_Boleto_Laser, form.Q_ParametrosFinanceiro,
                                               form.Q_Parametros, form.V_ObservacaoBoleto, form.V_PostoAgencia,
                                               form.V_DadosAgenciaBoleto});
}

// True when the session's last check recorded any divergence.
bool ContarDivergenciasHomologacao();
// The same answer without asking the server when the last check emptied the
// session's rows itself: then its rows are the ones it registered.
bool DivergenciasUltimaVerificacao();

// The 58 fields joined by "|"; numbers written as the data layer writes them, so a
// key stored earlier compares equal when nothing changed.
QString MontaChaveHomologacao(db::DataSet& Titulo, db::DataSet& ParametrosFinanceiro, db::DataSet& Parametros,
                              const QString& V_ObservacaoBoleto, const QString& V_PostoAgencia,
                              const QString& V_DadosAgenciaBoleto);

// The pair's homologation row (HomologacaoBoleto is emptied first); an empty record
// when the pair has none.
THomologacaoBoleto LerHomologacaoBoleto(double IdEspecieCobranca, double SequencialContaCorrente);
void LimpaHomologacaoBoleto();
// Removes the session's divergence rows.
void ApagaDivergenciasHomologacao();
// Decodes the stored key of HomologacaoBoleto and compares it with the current one.
void CompararChaveHomologacao(const QString& ChaveAtual);
// Records one divergence per field that differs, or one for a different count.
void CompararCamposHomologacao(const QStringList& Antigos, const QStringList& Atuais);
// Writes the encoded key to the pair's row and adds a history row.
void GravaChaveHomologacao(const QString& ChaveCodificada);
void RegistraDivergenciaHomologacao(const QString& Campo, const QString& ValorAntigo, const QString& ValorNovo);
