/*
 * Reads what a list's print needs for its approval blocks, resets those settings in
 * ListeBilgileri, and counts the pages of a print grid. Reading builds a fresh value per call and
 * writes nothing. The resets are layered: one list, then the standard names, then every row of the
 * table, and each layer opens its own unit of work around the calls below it. An exception leaves
 * a layer before its commit, which is how a failure part-way undoes the whole reset.
 */
#include "engine/ListeOnaylari.h"

#include <exception>

#include "common/Hata.h"
#include "common/ListeBilgileri.h"
#include "engine/MotorOkuyuculari.h"
#include "platform/db/UnitOfWork.h"
#include "platform/grid/Sheet.h"

namespace genelmodule {

QString OnayBilgileri::OnayMetni(int satir, int sutun) const {
  if (satir < 1 || satir > 3 || sutun < 1 || sutun > 5) return {};
  return metinler[size_t(satir - 1)][size_t(sutun - 1)];
}

OnayBilgileri OnayBilgileriniYukle(const Donem& donem, const QString& listeAdi) {
  namespace lb = mvx::liste::ListeBilgisi;
  OnayBilgileri b;
  b.OnayVar = lb::onaySecimleri(donem.SabitDb, listeAdi);
  const mvx::liste::OnayMetinleri m = lb::onaylariYukle(donem.SabitDb, donem.BordroDb, listeAdi, donem.Ay);
  // The source takes the column first and the line second, while metinler is stored line first.
  // Texts are packed but OnayVar is not: with blocks 2 and 4 ticked, OnayVar[1] and OnayVar[3] are
  // true and the texts stand in columns 1 and 2.
  for (int sutun = 1; sutun <= 5; ++sutun)
    for (int satir = 1; satir <= 3; ++satir) b.metinler[size_t(satir - 1)][size_t(sutun - 1)] = m.satir(sutun, satir);
  return b;
}

const QStringList& VarsayilanOnayListeleri() {
  static const QStringList l = {
      "Form_Hizmet_Cetveli", "frmGenelMaasBordrosu", "Frm_EkdersBordrosu", "frmEkdersCizelgesi",
      "frmSskPrimListesi", "FrmSskViziteListesi", "Frm_EkdersBordrosu", "frmKisiselBordro",
      "frmSozlesmeliMaasBordrosu", "frmIzinBildirimFormu", "frmEmekliKesintiListesi",
      "Form_Serbest_Personel_Listeleme", "frmTablo1", "frmBankaListesi", "frmIlksanListesi",
      "frmSendikaListesi", "frmIcraNafakaListesi", "frmRaporKesintiListesi", "frmOdenek",
      "frmYabanciDilListesi", "frmKidemListesi", "frm_OzelKesintiListesi", "Form_Per_Tahakkuk_Bildirimi",
      "Form_Tahakkuk_Evraki_Teslim_Ayrinti", "frmGenelIcmal", "frmLojmanKesintiListesi",
      "frmAskerlikKesintiListesi", "frmSigortaIndirimleriListesi", "frmEkTazminatListesi",
      "frmKefaletListesi", "frmTerfiListesi", "frmMaasDefteri", "frmKadroAylikRaporu",
      "frmYillikEmekliBordrosu", "frmTopluListeleme", "Form_Per_Nakil_Bildirimi",
      "Form_GelirVergisiMatrahi_Lst", "Form_Terfi_Onay_Listesi", "frmDereceYukselmeOnayFormu",
      "frmKademeOnayFormuTekKisi", "frmKrmGenelMaasBordrosu", "frmKrmEkDersBordrosu", "frmKrmBankaListesi",
      "frmKrmBankaEmail", "frmKrmBordroEmail", "frmKrmDigerListeler", "frmKrmBankaOdemeListesi",
      "frmKrmSendikaListesi", "frmKrmIlksanListesi", "frmKrmYillikEmeklilikBordrosu",
      "frmKrmIcraNafakaListesi", "frmKrmIcraNafakaBilgiListesi", "frmKrmTerfiListesi",
  };
  return l;
}

void ListeBilgisiVarsayilan(const mvx::db::Database& sabitDb, const QString& listeAdi) {
  // Both the search and the INSERT use the trimmed name, so a later call finds the row added here
  // instead of adding another.
  const QString ad = listeAdi.trimmed();
  mvx::db::UnitOfWork is(sabitDb);
  const QVariant satir = sabitDb.lookup(
      QStringLiteral("SELECT rowid FROM ListeBilgileri WHERE ListeAdi = ? ORDER BY ListeAltSira, rowid LIMIT 1"), {ad});
  // An existing row keeps its copy count and its tick; only a new row gets values for them.
  if (satir.isValid())
    sabitDb.execute(QStringLiteral("UPDATE ListeBilgileri SET ListeOnaySayisi = 5, ListeOnayOrtala = 0, "
                                   "ListeOnay1 = ?, ListeOnay2 = ?, ListeOnay3 = ?, ListeOnay4 = ?, ListeOnay5 = ? "
                                   "WHERE rowid = ?"),
                    {true, true, true, true, true, satir});
  else
    sabitDb.execute(QStringLiteral("INSERT INTO ListeBilgileri (ListeAdi, ListeAltSira, ListeNushaSayisi, "
                                   "ListeIsaretli, ListeOnaySayisi, ListeOnayOrtala, ListeOnay1, ListeOnay2, "
                                   "ListeOnay3, ListeOnay4, ListeOnay5) VALUES (?, 0, 1, 1, 5, 0, ?, ?, ?, ?, ?)"),
                    {ad, true, true, true, true, true});
  is.commit();
}

void ListeBilgileriVarsayilan(const mvx::db::Database& sabitDb) {
  try {
    mvx::db::UnitOfWork is(sabitDb);
    // The name that stands twice takes the UPDATE branch the second time, as its row exists by
    // then, so no second row is added.
    for (const QString& ad : VarsayilanOnayListeleri()) ListeBilgisiVarsayilan(sabitDb, ad);
    is.commit();
  } catch (const std::exception& e) {
    // The unit of work was declared inside the try block, so it is already gone, uncommitted, when
    // the error is converted.
    throw IsHatasinaCevir(e, QStringLiteral("General:ListeBilgileriVarsayilan"));
  }
}

int ListeOnaylariniVarsayilanYap(const mvx::db::Database& sabitDb) {
  mvx::db::UnitOfWork is(sabitDb);
  // Runs first so that the rows it adds are also covered and counted by the UPDATE below.
  ListeBilgileriVarsayilan(sabitDb);
  // Without a WHERE this reaches what the call above leaves alone: further sub-numbers of a list
  // and lists outside the standard names.
  const qint64 n = sabitDb.execute(
      QStringLiteral("UPDATE ListeBilgileri SET ListeOnaySayisi = 5, ListeOnayOrtala = 0, ListeOnay1 = ?, "
                     "ListeOnay2 = ?, ListeOnay3 = ?, ListeOnay4 = ?, ListeOnay5 = ?"),
      {true, true, true, true, true});
  is.commit();
  return int(n);
}

int SayfaSayisiHesapla(const mvx::grid::Sheet& izgara, int sutun, int sayfaSatiri) {
  int isaretli = 0;
  for (int satir = 1; satir <= izgara.maxRows(); ++satir)
    if (izgara.text(satir, sutun) == QLatin1String("1")) ++isaretli;
  // Keeps the division below from dividing by zero.
  if (sayfaSatiri <= 0) sayfaSatiri = 1;
  // The quotient as an amount of four decimals, rounded up to a whole page.
  const Para oran = Para::fromDoubleBankers(double(isaretli) / double(sayfaSatiri));
  // With 20 rows per page, 40 ticked rows give 2.00 and 2 pages, while 41 give 2.05 and 3 pages.
  return int(UsteYuvarla(oran, 1).wholePart());
}

}  // namespace genelmodule
