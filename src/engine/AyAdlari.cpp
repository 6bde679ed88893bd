#include "engine/AyAdlari.h"

#include <exception>
#include <stdexcept>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "platform/db/UnitOfWork.h"

namespace MGenel {

namespace {

using mvx::db::Database;
using mvx::db::Recordset;

const QString kTazminatTablosu = QStringLiteral("Sabit_Tazminat_Isimleri");

Recordset ayinTazminatlari(const Database& db, int ay) {
  return Recordset::open(db, kTazminatTablosu, QStringLiteral("Sb_Ay = ?"), {ay}, QStringLiteral("Sb_Taz_Sira"));
}

void dahilBayraklariniYaz(Recordset& rs, bool gv, bool dv, bool emekKes, bool raporKes) {
  rs.setValue(u"Sb_Gv_Dahil", gv);
  rs.setValue(u"Sb_Dv_Dahil", dv);
  rs.setValue(u"Sb_EmekKes_Dahil", emekKes);
  rs.setValue(u"Sb_RaporKes_Dahil", raporKes);
}

// Position of item or key `no` (1..10) in a list of ten; an error for any other number, which
// has no place in the lists.
int listeYeri(qint64 no, const char* alan) {
  if (no < 1 || no > 10)
    throw std::out_of_range(QStringLiteral("%1 değeri %2 listede yer almıyor (1-10).")
                                .arg(QLatin1String(alan))
                                .arg(no)
                                .toStdString());
  return int(no - 1);
}

}  // namespace

void TazminatIsimleriDoldur(Recordset& kayitlar, const Database& db, int ay) {
  try {
    if (ay != 0) {
      mvx::db::UnitOfWork is(db);
      for (const VarsayilanTazminat& t : kVarsayilanTazminatlar) {
        kayitlar.addNew();
        kayitlar.setValue(u"Sb_Ay", ay);
        kayitlar.setValue(u"Sb_Taz_Sira", t.sira);
        kayitlar.setValue(u"Sb_Tazminat_Adi", QString::fromUtf8(t.adi));
        kayitlar.setValue(u"Sb_Taz_Tip", QString::fromLatin1(t.tip));
        dahilBayraklariniYaz(kayitlar, t.gv, t.dv, t.emekKes, t.raporKes);
        kayitlar.setValue(u"Sb_Taz_Izin_Sinir", 0);
        kayitlar.setValue(u"Sb_Taz_Izin_Kes_Oran", 0);
        kayitlar.update();
      }
      is.commit();
    }
    kayitlar = ayinTazminatlari(db, ay);
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("General:TazminatIsimleriDoldur"));
  }
}

void Tazminat_Isimleri_Oku(const Database& db, int ay, bool sadeceVarsayilan, AyAdlari& adlar) {
  if (!sadeceVarsayilan) adlar.TazminatAdlari.fill(QString());
  try {
    Recordset rs = ayinTazminatlari(db, ay);
    if (rs.count() == 0) TazminatIsimleriDoldur(rs, db, ay);
    if (sadeceVarsayilan) return;

    while (rs.next()) {
      const qint64 sira = NullToCurrency(rs.value(u"Sb_Taz_Sira")).toLongBankers();
      if (sira <= 0) continue;
      const int yer = listeYeri(sira, "Sb_Taz_Sira");
      adlar.TazminatAdlari[yer] = NullToTrimmedString(rs.value(u"Sb_Tazminat_Adi"));
      adlar.TazminatTipleri[yer] = NullToTrimmedString(rs.value(u"Sb_Taz_Tip"));

      // Items 1 and 2 with every inclusion flag off were saved by an older screen that did not
      // know the flags: they get the flags of the default items back.
      const bool hepsiKapali = !NullToBoolean(rs.value(u"Sb_Gv_Dahil")) && !NullToBoolean(rs.value(u"Sb_Dv_Dahil")) &&
                               !NullToBoolean(rs.value(u"Sb_EmekKes_Dahil")) &&
                               !NullToBoolean(rs.value(u"Sb_RaporKes_Dahil"));
      if (hepsiKapali && (sira == 1 || sira == 2)) {
        const VarsayilanTazminat& v = kVarsayilanTazminatlar[sira - 1];
        rs.edit();
        dahilBayraklariniYaz(rs, v.gv, v.dv, v.emekKes, v.raporKes);
        rs.update();
      }
    }
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("General:Tazminat_Isimleri_Oku"));
  }
}

void DigerKesintiIsimleriOku(const Database& db, int ay, AyAdlari& adlar) {
  adlar.DigerKesintiAdlari.fill(QString());
  try {
    for (mvx::db::Cursor c = db.query(
             QStringLiteral("SELECT Sb_Key, Sb_Diger_Kesinti_Adi FROM Sabit_Diger_Kesinti_Isimleri "
                            "WHERE Sb_Ay = ? ORDER BY Sb_Key"),
             {ay});
         c.next();) {
      const int yer = listeYeri(NullToCurrency(c.value(0)).toLongBankers(), "Sb_Key");
      adlar.DigerKesintiAdlari[yer] = NullToTrimmedString(c.value(1));
    }
  } catch (const std::exception&) {
    // Silent by design: the names read so far stay, the rest are empty.
  }
}

}  // namespace MGenel
