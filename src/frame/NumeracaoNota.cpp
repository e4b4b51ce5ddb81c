#include "src/frame/NumeracaoNota.h"

#include <cmath>

#include "platform/data/Database.h"
#include "platform/data/Query.h"

double PulaNumeroMilhao(double numero) {
    if (numero > 999999 && std::fmod(numero, 1000000.0) == 0) return numero + 1;
    return numero;
}

void TravaNumeracaoNota(db::Database& base, const FaixaNumeracaoNota& faixa) {
    db::Query trava(base);
    trava.SQL = {
        QStringLiteral("SELECT pg_advisory_xact_lock(4486, hashtext('NOTA:' || CAST(:codigo_empresa AS BIGINT) ||"),
        QStringLiteral("       CASE WHEN :producao = 1 THEN ''"),
        QStringLiteral("            ELSE ':' || coalesce(:serie, '') || ':' || upper(coalesce(:especie, '')) END))"),
    };
    trava.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(faixa.empresa);
    trava.ParamByName(QStringLiteral("producao")).SetAsInteger(faixa.nfeProducao ? 1 : 0);
    trava.ParamByName(QStringLiteral("serie")).SetAsString(faixa.serie);
    trava.ParamByName(QStringLiteral("especie")).SetAsString(faixa.especie);
    trava.Open();
    trava.Close();
}

bool NumeroNotaEmUso(db::Database& base, const FaixaNumeracaoNota& faixa, double numero, double sequencialNotaEntrada,
                     double sequencialNotaSaida) {
    db::Query existe(base);
    existe.SQL = {
        QStringLiteral("SELECT (SELECT COUNT(*) FROM ORBEX_MAT.NOTA_ENTRADA NE"),
        QStringLiteral("         WHERE NE.CODIGO_EMPRESA = :codigo_empresa AND NE.NOTA_ENTRADA = :numero"),
        QStringLiteral("           AND NE.ORIGEM IN ('F', 'D') AND NVL(NE.ACERTO_PESSOA_JURIDICA, 0) = 0"),
        QStringLiteral("           AND (:producao = 1 OR (NE.SERIE = :serie AND UPPER(NE.ESPECIE) = UPPER(:especie)))"),
        QStringLiteral("           AND NE.SEQUENCIAL_NOTA_ENTRADA <> :sequencial_nota_entrada)"),
        QStringLiteral("     + (SELECT COUNT(*) FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("         WHERE NS.CODIGO_EMPRESA = :codigo_empresa AND NS.NOTA_SAIDA = :numero"),
        QStringLiteral("           AND (:producao = 1 OR (NS.SERIE = :serie AND UPPER(NS.ESPECIE) = UPPER(:especie)))"),
        QStringLiteral("           AND NS.SEQUENCIAL_NOTA_SAIDA <> :sequencial_nota_saida) QTDE FROM DUAL"),
    };
    existe.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(faixa.empresa);
    existe.ParamByName(QStringLiteral("numero")).SetAsFloat(numero);
    existe.ParamByName(QStringLiteral("producao")).SetAsInteger(faixa.nfeProducao ? 1 : 0);
    existe.ParamByName(QStringLiteral("serie")).SetAsString(faixa.serie);
    existe.ParamByName(QStringLiteral("especie")).SetAsString(faixa.especie);
    existe.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetAsFloat(sequencialNotaEntrada);
    existe.ParamByName(QStringLiteral("sequencial_nota_saida")).SetAsFloat(sequencialNotaSaida);
    existe.Open();
    return existe.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0;
}
