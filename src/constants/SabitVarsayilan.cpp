// Loading a month's default constants from the templates BORDRO.MDX and SABIT.MDX.

#include "common/NumaraKusagi.h"
#include "constants/SabitVarsayilan.h"

#include "common/Metinler.h"
#include "common/VeritabaniAc.h"
#include "constants/SabitBilgileri.h"
#include "constants/SabitKopyaYardimci.h"
#include "constants/SabitTablolari.h"
#include "constants/YillikDegerler.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "schema/YillikSabitler.h"

namespace Sabitler {

namespace {

namespace db = mvx::db;

// Both templates are opened under this one connection name. That works because each ScopedDatabase
// lives only inside its own try block, so the first is gone before the second opens; two of them
// alive together would share the name.
const QString kSablonBaglantisi = QStringLiteral("SabitVarsayilanSablonu");
using detail::kopyaListesi;
using detail::okuyucuylaOku;

// Rows of a table as they are stored: the column names and the values of each row.
struct HamTablo {
  // Parallel to each entry of satirlar: value i of a row belongs to column name i.
  QStringList sutunlar;
  std::vector<QVariantList> satirlar;
};

// Reads the rows of month `ay`, or the whole table when no month is given, which suits a table
// without Sb_Ay. Values stay untyped QVariants, so a Null is carried as Null. Column names are
// filled even when no row matches, so callers judge emptiness by satirlar.
HamTablo hamOku(const db::Database& kaynak, const QString& tablo, std::optional<int> ay) {
  HamTablo t;
  const QString q = db::quoteIdentifier(tablo);
  // Rowid order keeps the template's own row order, and hamYaz inserts in that same order.
  db::Cursor c = ay ? kaynak.query(QStringLiteral("SELECT * FROM %1 WHERE Sb_Ay = ? ORDER BY rowid").arg(q), {*ay})
                    : kaynak.query(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(q));
  for (int i = 0; i < c.columnCount(); ++i) t.sutunlar << c.columnName(i);
  while (c.next()) {
    QVariantList v;
    for (int i = 0; i < c.columnCount(); ++i) v << c.value(i);
    t.satirlar.push_back(std::move(v));
  }
  return t;
}

// Replaces the target table's rows (of month `ay`, or all) by `kaynak`'s, column by column of
// the same name; Sb_Ay becomes `ay`. Columns the target lacks are not copied.
void hamYaz(const db::Database& hedef, const QString& tablo, const HamTablo& kaynak, std::optional<int> ay) {
  // The target's schema decides which columns are written. A missing table throws before the
  // DELETE, and inside the caller's unit of work that abandons the whole load.
  const auto info = db::readTable(hedef, tablo);
  if (!info)
    throw db::DbError(db::DbError::Kind::NoSuchObject, hedef.filePath(), {},
                      QStringLiteral("Tablo yok: %1").arg(tablo));
  QStringList adlar;
  // For each column kept, its index in the source row. Source columns (No, Sb_Ay, Sb_Key) with No
  // a Counter in the target give konumlar {1, 2} and ayKonumu 0.
  std::vector<int> konumlar;
  int ayKonumu = -1;
  for (int i = 0; i < kaynak.sutunlar.size(); ++i) {
    const db::ColumnInfo* c = info->column(kaynak.sutunlar[i]);
    // Counter columns are left out of the INSERT, so a number from the template cannot clash with
    // a row of another month that stays in the target.
    if (!c || c->type == db::ColumnType::Counter) continue;
    // This is the position in the list of kept columns, not in the source row, so it has to be
    // taken before the push_back below.
    if (c->name.compare(QStringLiteral("Sb_Ay"), Qt::CaseInsensitive) == 0) ayKonumu = int(konumlar.size());
    adlar << db::quoteIdentifier(c->name);
    konumlar.push_back(i);
  }
  const QString q = db::quoteIdentifier(info->name);
  // The DELETE runs even when the source holds no rows, so a caller that wants to keep the
  // existing rows must test satirlar first. Without a month the entire table is emptied.
  if (ay)
    hedef.execute(QStringLiteral("DELETE FROM %1 WHERE Sb_Ay = ?").arg(q), {*ay});
  else
    hedef.execute(QStringLiteral("DELETE FROM %1").arg(q));
  const QString ekle = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(q, adlar.join(u", "), QStringList(adlar.size(), QStringLiteral("?")).join(u", "));
  for (const QVariantList& satir : kaynak.satirlar) {
    QVariantList v;
    for (int k : konumlar) v << satir[k];
    // Files the row under the month whose rows were just deleted, whatever month the source row
    // names.
    if (ay && ayKonumu >= 0) v[ayKonumu] = *ay;
    hedef.execute(ekle, db::Params::fromList(v));
  }
}

// The note after a load that left yearly values of the month empty (its year's figures do not
// give them): their names, and the brackets when the month has none. Empty when nothing is.
QString bosYillikDegerNotu(const db::Database& bordroDb, int yil, int ay) {
  // Reads the stored row back rather than the values just bound, so the note reflects what the
  // month really holds. Without a row there is nothing to report.
  const std::optional<SabitBilgileri> kayit = SabitBilgileriOku(bordroDb, ay);
  if (!kayit) return {};
  QStringList bos;
  for (const YillikSutun* y : BosYillikSutunlar(*kayit)) bos << QString::fromUtf8(y->ad);
  if (GelirVergisiDilimleriOku(bordroDb, ay).empty()) bos << kGelirVergisiDilimleriAdi;
  if (bos.isEmpty()) return {};
  // The year fills %1 first; the month name and the list then go in through one two-argument call,
  // which replaces %2 and %3 together, so a percent sign inside the month name could not be taken
  // for a placeholder.
  return QStringLiteral("%1 yılının programdaki resmi değerleri %2 ayının şu yıllık değerlerini vermiyor; boş "
                        "bırakıldı: %3. Bunları resmi kaynaklardan giriniz.")
      .arg(yil)
      .arg(Module_Ortak::AyAdiGetir(ay), bos.join(QStringLiteral(", ")));
}

}  // namespace

// Pairs each column with the reader that okuyucuylaOku applies to the template's value. A column
// missing here is not touched by the UPDATE, so an existing row keeps its value for it.
QList<KopyaSutunu> VarsayilanSutunlari(bool asgariUcretDahil) {
  QList<KopyaSutunu> s = kopyaListesi(Okuyucu::Double, {"Sb_Maas_Katsayisi", "Sb_Gucluk_Katsayisi"});
  s += kopyaListesi(Okuyucu::Para, {"Sb_Taban_Aylik_Gosterge"});
  s += kopyaListesi(Okuyucu::Double, {"Sb_Taban_Aylik_Katsayi"});
  s += kopyaListesi(Okuyucu::Para, {"Sb_Kidem_Aylik_Puani",
                                    "Sb_En_Yuksek_Devlet_Memuru_Gostergesi",
                                    "Sb_Engelli_Cocuk_Yardim_orani",
                                    "Sb_Cocuk_Yardimi",
                                    "Sb_Max_Cocuk_Yardimi_Sayisi",
                                    "Sb_Aile_Yardimi",
                                    "Sb_Damga_Vergisi_Orani",
                                    "Sb_Emekli_Kesenek_Personel",
                                    "Sb_Emekli_Kesenek_Devlet",
                                    "Sb_Aylik_Gecim_Indirimi",
                                    "Sb_SendikaYardimi",
                                    "Sb_Sakatlik_Indirimi1",
                                    "Sb_Sakatlik_Indirimi2",
                                    "Sb_Sakatlik_Indirimi3",
                                    "Sb_EkDersUcreti1",
                                    "Sb_EkDersUcreti2",
                                    "Sb_EkDersUcreti3",
                                    "Sb_EkDersUcreti4",
                                    "Sb_EkDersUcreti5",
                                    "Sb_Sifirlama_Katsayisi",
                                    "Sb_YabanciDil_Gostergesi1",
                                    "Sb_YabanciDil_Gostergesi2",
                                    "Sb_YabanciDil_Gostergesi3",
                                    "Sb_YabanciDil_Gostergesi4",
                                    "Sb_OGI_DamgaVergisi_Orani",
                                    "Sb_Rapor_Orani",
                                    "Sb_Tayin",
                                    "Sb_Kefalet",
                                    "Sb_Sifirlama_Katsayisi_Liste",
                                    "Sb_MasterOrani1",
                                    "Sb_DoktoraOrani1",
                                    "Sb_MasterOrani2",
                                    "Sb_DoktoraOrani2",
                                    "Sb_MasterOrani3",
                                    "Sb_DoktoraOrani3",
                                    "Sb_MasterOrani4",
                                    "Sb_DoktoraOrani4",
                                    "Sb_MasterOrani5",
                                    "Sb_DoktoraOrani5",
                                    "Sb_MasterOrani6",
                                    "Sb_DoktoraOrani6",
                                    "Sb_TayinKuvvetli",
                                    "Sb_TayinHemsire",
                                    "Sb_TayinZayif",
                                    "Sb_Ilksan",
                                    "Sb_Rapor_Siniri",
                                    "Sb_Ilac_Iskonto_Orani",
                                    "Sb_Personel_Katilim_Orani",
                                    "Sb_Ilac_Yuvarlama_Katsayisi",
                                    "Sb_YabanciDil_GostergesiA2",
                                    "Sb_YabanciDil_GostergesiDB",
                                    "Sb_YabanciDil_GostergesiDC"});
  s += kopyaListesi(Okuyucu::Metin, {"Sb_Ekders_Tipleri", "Sb_Maas_Orani", "Sb_Kefalet_Hesabi"});
  s += kopyaListesi(Okuyucu::Para, {"Sb_Ekp",
                                    "Sb_OIV",
                                    "dblDamgaVerSifirlamaKatsayisi",
                                    "Sb_SSK_Gun_Saat_Siniri",
                                    "Sb_SSK_Sozlesmeli_Gun_Saat_Siniri",
                                    "Sb_Normal_SSK_Dev",
                                    "Sb_Normal_SSK_Per",
                                    "Sb_Emekli_SSK_Dev",
                                    "Sb_Emekli_SSK_Per",
                                    "Sb_Issizlik_Dev",
                                    "Sb_Issizlik_Per",
                                    "Sb_SSK_Tavan_BirGun",
                                    "Sb_SSK_Taban_BirGun",
                                    "Sb_RaporSiniriSozlesmeli",
                                    "Sb_RaporOraniSozlesmeli",
                                    "Sb_RaporSiniriSozlesmeliGecici",
                                    "Sb_RaporOraniSozlesmeliGecici",
                                    "Sb_SozlesmeTutari4B",
                                    "Sb_RaporSiniriSozlesmeli4B",
                                    "Sb_RaporOraniSozlesmeli4B",
                                    "Sb_AdliyeTavani",
                                    "Sb_AdliyeVergiTavani",
                                    "Sb_SozlesmeliGeciciGosterge1",
                                    "Sb_SozlesmeliGeciciGosterge2",
                                    "Sb_SozlesmeliGeciciGosterge3",
                                    "Sb_AsgariUcretBrutTutar",
                                    "Sb_SGKYaslilikPrimiDevlet",
                                    "Sb_SGKYaslilikPrimiKisi",
                                    "Sb_SGKSaglikPrimiDevlet",
                                    "Sb_SGKSaglikPrimiKisi",
                                    "Sb_SGKKisaVadeliDevlet",
                                    "Sb_SGKKisaVadeliDevletEmekli"});
  // The same flag must reach the yearly write in VarsayilanlariYukle, which skips
  // Sb_SGKAsgariUcret when it is false. If only one of the two places followed it, the column
  // would be emptied or overwritten against the caller's choice.
  if (asgariUcretDahil) s += kopyaListesi(Okuyucu::Para, {"Sb_SGKAsgariUcret"});
  return s;
}

// Runs in three phases: read the payroll template into memory, read the shared bands into memory,
// then write everything in one unit of work. Each early return leaves yuklendi false and gives its
// reason in aciklama.
VarsayilanSonucu VarsayilanlariYukle(const db::Database& bordroDb, const db::Database& sabitDb, int yil, int ay,
                                     bool asgariUcretDahil) {
  VarsayilanSonucu sonuc;
  const QString ayAdi = Module_Ortak::AyAdiGetir(ay);
  if (!GecerliAy(ay)) {
    sonuc.aciklama = QStringLiteral("Geçersiz ay: %1").arg(ay);
    return sonuc;
  }

  // Everything is read from the payroll template first; it is closed before anything is written.
  const auto bordroSablonu = genelmodule::SablonBul(QStringLiteral("BORDRO.MDX"));
  // The payroll template is indispensable, so its absence ends the load; a missing SABIT.MDX
  // further down only skips the contract-pay bands.
  if (!bordroSablonu) {
    sonuc.aciklama = QStringLiteral("Şablon dosyası bulunamadı: BORDRO.MDX");
    return sonuc;
  }
  // These two lists grow together: degerler[i] is the value for sutunAdlari[i]. Both branches of
  // the loop below must append to both or to neither, otherwise values would land in the wrong
  // columns.
  QStringList sutunAdlari;
  QVariantList degerler;
  HamTablo lojman, emekli;
  try {
    const db::ScopedDatabase sablon(kSablonBaglantisi, *bordroSablonu);
    db::Cursor c = sablon.db().query(QStringLiteral("SELECT * FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {ay});
    // Without a template row the load stops here, before the month's existing values or bands are
    // touched.
    if (!c.next()) {
      sonuc.aciklama = QStringLiteral("Şablonda %1 ayına ait sabit bilgi yok; hiçbir şey değiştirilmedi.").arg(ayAdi);
      return sonuc;
    }
    for (const KopyaSutunu& s : VarsayilanSutunlari(asgariUcretDahil)) {
      // A yearly value is never the template's (an older template still carries one year's):
      // it is emptied here and set from the database's own year below.
      if (YillikSutunBul(s.sutun)) {
        // An invalid QVariant is bound as NULL, so a figure the month held before cannot survive
        // when its year gives none.
        sutunAdlari << s.sutun;
        degerler << QVariant();
        continue;
      }
      const int i = c.columnIndex(s.sutun);
      if (i < 0) continue;  // an older template: the column keeps its value
      sutunAdlari << s.sutun;
      degerler << okuyucuylaOku(c.value(i), s.okuyucu);
    }
    // Copied into memory because the connection closes at the end of this block, while the rows
    // are written much later. A failed read throws and refuses the whole load.
    lojman = hamOku(sablon.db(), QStringLiteral("Sabit_Lojman_Tazminatlari"), ay);
    emekli = hamOku(sablon.db(), QStringLiteral("Sabit_Emekli_Tazminat_Oranlari"), ay);
  } catch (const db::DbError& e) {
    sonuc.aciklama = e.userMessage();
    return sonuc;
  }

  // The contract-pay bands of every institution, from the shared template, read before anything
  // is written too. A missing template or table leaves them (a failure said in `aciklama`), a
  // template without bands (no value is known) leaves them as a note: the bands in use are never
  // wiped out.
  std::optional<HamTablo> bantlar;
  // Kept apart from aciklama because an empty template table is no failure; it is appended to
  // bilgi at the end.
  QString bantNotu;
  if (const auto sabitSablonu = genelmodule::SablonBul(QStringLiteral("SABIT.MDX")); !sabitSablonu) {
    sonuc.aciklama = QStringLiteral("Şablon dosyası bulunamadı: SABIT.MDX; sözleşme yıl oranları değiştirilmedi.");
  } else {
    // Unlike the payroll template's handler, this one does not return. If the read throws, bantlar
    // was never assigned, so the month still loads without the bands.
    try {
      const db::ScopedDatabase sablon(kSablonBaglantisi, *sabitSablonu);
      if (!db::tableExists(sablon.db(), QStringLiteral("SozlesmeYilOranlari")))
        sonuc.aciklama = QStringLiteral(
            "SABIT.MDX şablonunda SozlesmeYilOranlari tablosu yok; sözleşme yıl oranları değiştirilmedi.");
      else
        bantlar = hamOku(sablon.db(), QStringLiteral("SozlesmeYilOranlari"), std::nullopt);
    } catch (const db::DbError& e) {
      sonuc.aciklama = QStringLiteral("Sözleşme yıl oranları okunamadı: %1; sözleşme yıl oranları değiştirilmedi.")
                           .arg(e.userMessage());
    }
    // Resetting to no value makes "no rows" the same case as "not read". The later tests of
    // bantlar then agree: the unit of work covers only the payroll file, hamYaz is not called and
    // sozlesmeBantlariYuklendi stays false.
    if (bantlar && bantlar->satirlar.empty()) {
      bantlar.reset();
      bantNotu = QStringLiteral("SABIT.MDX şablonunda sözleşme yıl oranları yok; sözleşme yıl oranları değiştirilmedi.");
    }
  }

  try {
    // The month and the shared bands are one save: one transaction over both files.
    db::UnitOfWork is(bantlar ? std::vector<db::Database>{bordroDb, sabitDb} : std::vector<db::Database>{bordroDb});
    const Numaralama::KisiReferansTuru adsiz(bordroDb);  // the template's values name no paymaster
    // Sb_Ay leads the list, so that the statements are well formed whatever the template holds.
    QStringList adlar{QStringLiteral("Sb_Ay")}, atamalar{QStringLiteral("Sb_Ay = ?")};
    // Names and assignments are added in the order of sutunAdlari, so the placeholders line up
    // with degerler. Columns A and B give "Sb_Ay = ?, A = ?, B = ?".
    for (const QString& s : sutunAdlari) {
      const QString q = db::checkedColumn(bordroDb, QStringLiteral("Sabit_Bilgiler"), s);
      adlar << q;
      atamalar << q + QStringLiteral(" = ?");
    }
    // For two values v1 and v2, p holds ay, v1, v2. The UPDATE adds ay once more for its WHERE
    // clause on a copy, so p still fits the INSERT's three placeholders.
    db::Params p;
    p.add(ay);
    for (const QVariant& v : degerler) p.add(v);
    // Trying the UPDATE first lets an existing row keep the columns that are not in the list,
    // which deleting and reinserting the row would lose.
    const qint64 guncellenen =
        bordroDb.execute(QStringLiteral("UPDATE Sabit_Bilgiler SET %1 WHERE Sb_Ay = ?").arg(atamalar.join(u", ")),
                         db::Params(p).add(ay));
    // No row was matched, so the month has none yet and is added with the same values.
    if (guncellenen == 0)
      bordroDb.execute(QStringLiteral("INSERT INTO Sabit_Bilgiler (%1) VALUES (%2)")
                           .arg(adlar.join(u", "), QStringList(adlar.size(), QStringLiteral("?")).join(u", ")),
                       p);
    // The income-tax brackets are yearly too: the month's are replaced by its year's, or left
    // without any when the program has none of that year.
    bordroDb.execute(QStringLiteral("DELETE FROM Sabit_Gelir_Vergisi_Dilimleri WHERE Sb_Ay = ?"), {ay});
    // hamYaz deletes before it inserts, so the test keeps the month's present bands when the
    // template has none for it. The next table follows the same rule.
    if (!lojman.satirlar.empty()) hamYaz(bordroDb, QStringLiteral("Sabit_Lojman_Tazminatlari"), lojman, ay);
    if (!emekli.satirlar.empty()) hamYaz(bordroDb, QStringLiteral("Sabit_Emekli_Tazminat_Oranlari"), emekli, ay);
    // The tabbed window's load leaves the SGK minimum wage alone, its year's figure too.
    Sema::YillikSabitleriAyaYaz(bordroDb, yil, ay,
                                asgariUcretDahil ? QStringList() : QStringList{QStringLiteral("Sb_SGKAsgariUcret")});
    // Without a month the whole table is replaced, matching how bantlar was read; these bands
    // belong to no month.
    if (bantlar) hamYaz(sabitDb, QStringLiteral("SozlesmeYilOranlari"), *bantlar, std::nullopt);
    // Reached only when every write above succeeded; an exception skips it, and neither file is
    // changed.
    is.commit();
  } catch (const db::DbError& e) {
    // Replaces any earlier message about SABIT.MDX, since nothing at all was saved. yuklendi is
    // still false here.
    sonuc.aciklama = QStringLiteral("%1; hiçbir şey değiştirilmedi.").arg(e.userMessage());
    return sonuc;
  } catch (const std::exception& e) {  // the yearly data files
    sonuc.aciklama = QStringLiteral("%1; hiçbir şey değiştirilmedi.").arg(QString::fromUtf8(e.what()));
    return sonuc;
  }
  // Set only after the commit. aciklama may still hold text at this point: the month was loaded
  // but the contract-pay bands were not.
  sonuc.yuklendi = true;
  sonuc.sozlesmeBantlariYuklendi = bantlar.has_value();
  sonuc.bilgi = bosYillikDegerNotu(bordroDb, yil, ay);
  // Taken when the requested year lies beyond the last year the program has figures for; with a
  // last year of 2024, a load for 2025 gets this note and one for 2024 does not. The line break is
  // prepended before the text, so it ends up between this note and the list of empty values.
  if (yil > Sema::SonSabitYili()) {
    if (!sonuc.bilgi.isEmpty()) sonuc.bilgi.prepend(u'\n');
    sonuc.bilgi.prepend(QStringLiteral("%1 yılının resmi değerleri programda yok; boş yıllık değerler %2 yılının "
                                       "son değerleriyle dolduruldu. Bunları resmi kaynaklardan kontrol ediniz.")
                            .arg(yil)
                            .arg(Sema::SonSabitYili()));
  }
  // Goes last, so bilgi reads in a fixed order: the year's warning, the values left empty, then
  // the contract-pay bands, one per line.
  if (!bantNotu.isEmpty()) {
    if (!sonuc.bilgi.isEmpty()) sonuc.bilgi += u'\n';
    sonuc.bilgi += bantNotu;
  }
  return sonuc;
}

}  // namespace Sabitler
