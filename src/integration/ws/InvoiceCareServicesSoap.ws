# The InvoiceCare NF-e custody service (module InvoiceCareServices1): the data of one NF-e
# by its access key and the listing of one type's NF-e for a month, each call with a user
# name and password. No operation entries: the result is the wrapper's first child, a
# text type of its own name.

import Transporte

service InvoiceCareServicesSoap document namespace=Servico action=+%operationName% charset=utf-8 endpoint=ORBEX_WS_INVOICECARE_URL,ws/invoicecare_url elements=no result=none

simple ObterDadosNFeResult (Servico): string
simple ObterListagemNFeResult (Servico): string

operation ObterDadosNFe: userName string; Password string; chaveNFe string -> ObterDadosNFeResult
operation ObterListagemNFe: userName string; Password string; tipoNfe int; PeriodoMesAno string -> ObterListagemNFeResult
