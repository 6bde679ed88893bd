/*
 * Registers a factory for two cash-voucher screens; each runs when its screen is requested and
 * takes bytSSK from the request's properties, or 0 when it is absent.
 */
#include "vouchers/ekran/NakitFisiEkranlari.h"

#include "shell/EkranKaydi.h"
#include "vouchers/ekran/frmGenelNakitFisi.h"
#include "vouchers/ekran/frmKrmGenelNakitFisi.h"

namespace NakitFisiEkranlari {

void Kaydet() {
  Ekranlar::Kaydet(QStringLiteral("frmGenelNakitFisi"), [](const EkranIstegi& istek) -> QWidget* {
    const int bytSSK = istek.ozellikler.value(QStringLiteral("bytSSK"), 0).toInt();
    EkranHaklari haklar = istek.haklar;
    // Only an empty opener name is filled in, so a caller that named itself keeps its preset.
    if (haklar.acilanFormAdi.isEmpty()) haklar.acilanFormAdi = QStringLiteral("frmGenelNakitFisi");
    return new frmGenelNakitFisi(bytSSK, haklar, istek.sahip);
  });
  Ekranlar::Kaydet(QStringLiteral("frmKrmGenelNakitFisi"), [](const EkranIstegi& istek) -> QWidget* {
    const int bytSSK = istek.ozellikler.value(QStringLiteral("bytSSK"), 0).toInt();
    return new frmKrmGenelNakitFisi(bytSSK, istek.haklar, istek.sahip);
  });
}

}  // namespace NakitFisiEkranlari
