#pragma once

// Conditions the transport documents of a CT-e share (the freight letters, the
// fuelling orders and the documents dialog), written over a CT-e aliased `c`.

#include <QString>

namespace edoc::transporte {

// The trips of the CT-e: through its trip order, or an order that names the CT-e.
inline QString viagensDoCTe(const QString& c) {
    return QStringLiteral("SELECT VP.ID_CTE_VIAGEM FROM ORBEX_FIS.CTE_VIAGEM_PEDIDO VP"
                          " WHERE VP.ID_CTE_VIAGEM_PEDIDO = %1.ID_CTE_VIAGEM_PEDIDO OR VP.ID_CTE = %1.ID_CTE")
        .arg(c);
}

// The CT-e's trip is subcontracted to a carrier that is one of the plant's own
// companies (its fleet): such a trip has no contract and no freight letter.
inline QString subcontratadoDaPlanta(const QString& c) {
    return QStringLiteral("EXISTS (SELECT 1 FROM ORBEX_FIS.CTE_VIAGEM VG"
                          " JOIN ORBEX_VEN.ENTIDADE SE ON SE.ID_ENTIDADE = VG.SUBCONTRATADO_ID_ENTIDADE"
                          " JOIN ORBEX_VEN.TRANSPORTADORA ST ON ST.ID_ENTIDADE = SE.ID_ENTIDADE"
                          " WHERE VG.ID_CTE_VIAGEM IN (%1)"
                          " AND ORBEX.SO_NUMERO(SE.CPF_CNPJ) IN (SELECT ORBEX.SO_NUMERO(EM.CGC) FROM ORBEX_FIS.EMPRESA EM))")
        .arg(viagensDoCTe(c));
}

}  // namespace edoc::transporte
