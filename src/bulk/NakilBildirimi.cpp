/*
 * Fills the boxes of a transfer notice for one person, stores the appointment and copies the
 * person into the receiving institution's database. KurumBilgisiOku comes first, because KisiYukle
 * needs its seniority points. KisiYukle returns a Kutular, a map from box name to text;
 * AtamaKaydet, PersoneliYeniKurumaAktar, IcraKurali and NafakaKurali later take their values from
 * such a map, so the box names tie them together. YeniKurumHazirla only looks at the receiving
 * database, while PersoneliYeniKurumaAktar repeats the checks and numbers the person itself. The
 * transfer reads the sending database first and then writes to the receiving one alone.
 */
#include "bulk/NakilBildirimi.h"

#include <QSet>
#include <algorithm>

#include "common/KurumKimligi.h"
#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "deductions/IcraDosyalari.h"
#include "engine/AileCocukYardimi.h"
#include "engine/AyarOkuyuculari.h"
#include "engine/KumulatifMatrah.h"
#include "engine/SendikaBes.h"
#include "payrolls/BordroOrtak.h"
#include "platform/db/Schema.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/IniFile.h"
#include "platform/io/FileSystem.h"
#include "platform/text/Regional.h"
#include "schema/KisiTablolari.h"
#include "common/NumaraKusagi.h"

namespace NakilBildirimi {

namespace {

// The text of an empty date box. It does not parse as a date, so tarihDegeri stores it as Null,
// and KisiYukle compares against it to learn whether a date was present.
const QString kBosTarih = QStringLiteral("__.__.____");
const QString kAktarimRutini = QStringLiteral("Form_Per_Nakil_Bildirimi:PersoneliYeniKurumaAktar");

// A column of the cursor's row by name; an invalid QVariant when the result has no such column.
QVariant sutun(const mvx::db::Cursor& c, const char* ad) {
  const int i = c.columnIndex(QString::fromLatin1(ad));
  return i < 0 ? QVariant() : c.value(i);
}
QString metin(const mvx::db::Cursor& c, const char* ad) { return MGenel::NullToTrimmedString(sutun(c, ad)); }
// Reads through the currency value and drops the fraction, so a stored 3.0 gives 3.
int sayi(const mvx::db::Cursor& c, const char* ad) { return int(MGenel::NullToCurrency(sutun(c, ad)).wholePart()); }
QString tarihMetni(const QVariant& v) {
  const auto t = mvx::common::degerTarih(v);
  return t && t->isValid() ? t->toString(QStringLiteral("dd.MM.yyyy")) : kBosTarih;
}
// "03/3"; nothing for no grade (0), never "00/0".
QString dereceKademe(int derece, int kademe) {
  if (derece <= 0) return {};
  return QStringLiteral("%1/%2").arg(derece, 2, 10, QLatin1Char('0')).arg(kademe);
}
// A date box's text as a stored value: the date, or Null.
QVariant tarihDegeri(const QString& kutu) {
  const QDate d = QDate::fromString(kutu.trimmed(), QStringLiteral("dd.MM.yyyy"));
  return d.isValid() ? QVariant(d) : QVariant();
}

// A table column as the database declares it: its name and its type text.
struct Sutun {
  QString ad, tur;
};
QList<Sutun> sutunlari(const mvx::db::Database& db, const QString& tablo) {
  QList<Sutun> l;
  for (mvx::db::Cursor c = db.query(QStringLiteral("PRAGMA table_info(%1)").arg(mvx::db::quoteIdentifier(tablo))); c.next();)
    l.append({c.value(1).toString(), c.value(2).toString()});
  return l;
}

// Inserts one row by column name into `hedef`: every column of `satir` that the target has, the
// overrides over them. A column of the source the target lacks stops the move, naming it.
void satirEkle(const mvx::db::Database& hedef, const QString& tablo, const QList<Sutun>& hedefSutunlari,
               const QVariantMap& satir, const QVariantMap& uzerine) {
  // Names are matched in lower case, since the two databases may spell a column differently;
  // gercekAd keeps the target's own spelling for the INSERT.
  QSet<QString> var;
  QHash<QString, QString> gercekAd;
  for (const Sutun& s : hedefSutunlari) {
    var.insert(s.ad.toLower());
    gercekAd.insert(s.ad.toLower(), s.ad);
  }
  QStringList adlar;
  mvx::db::Params p;
  QVariantMap tum = satir;
  // An override replaces the value under the spelling the row already uses. Inserting it under its
  // own spelling could leave two keys for one column, as the map's keys are case sensitive, and
  // the INSERT would name that column twice.
  for (auto it = uzerine.begin(); it != uzerine.end(); ++it) {
    bool bulundu = false;
    for (auto jt = tum.begin(); jt != tum.end(); ++jt)
      if (jt.key().compare(it.key(), Qt::CaseInsensitive) == 0) {
        jt.value() = it.value();
        bulundu = true;
      }
    // An override the row lacks is added only when the target has the column; otherwise it is
    // dropped silently. A field of the row itself gets no such leniency and stops the move below.
    if (!bulundu && var.contains(it.key().toLower())) tum.insert(it.key(), it.value());
  }
  for (auto it = tum.begin(); it != tum.end(); ++it) {
    if (!var.contains(it.key().toLower()))
      throw IsHatasi(QStringLiteral("Personelin aktarılacağı kurumun veritabanında %1 tablosunun %2 alanı yok. "
                                    "Personel aktarılmadı.")
                         .arg(tablo, it.key()),
                     kAktarimRutini);
    // The name and its value are added in the same pass, so the column list and the ? marks stay
    // in step.
    adlar << mvx::db::quoteIdentifier(gercekAd.value(it.key().toLower()));
    p.add(it.value());
  }
  hedef.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(mvx::db::quoteIdentifier(tablo), adlar.join(u','), QStringList(adlar.size(), QStringLiteral("?")).join(u',')),
                p);
}

// The rows of a query as maps by column name, COUNTER columns (numbered by the target) left out.
QList<QVariantMap> satirlar(const mvx::db::Database& db, const QString& tablo, const QString& kosul, const mvx::db::Params& p) {
  // Counters are recognised by the declared type in the source table. Their values must not
  // travel, as the same number may already be taken in the target.
  QSet<QString> sayaclar;
  for (const Sutun& s : sutunlari(db, tablo))
    if (mvx::db::columnTypeOf(s.tur) == mvx::db::ColumnType::Counter) sayaclar.insert(s.ad.toLower());
  QList<QVariantMap> l;
  // The condition becomes part of the SQL text and may carry an ORDER BY; its values come bound in
  // p. The order of the rows is kept in the list.
  for (mvx::db::Cursor c = db.query(QStringLiteral("SELECT * FROM %1 WHERE %2").arg(mvx::db::quoteIdentifier(tablo), kosul), p);
       c.next();) {
    QVariantMap m;
    for (int i = 0; i < c.columnCount(); ++i)
      if (!sayaclar.contains(c.columnName(i).toLower())) m.insert(c.columnName(i), c.value(i));
    l << m;
  }
  return l;
}

// Finds a field whatever its letter case. An absent field gives an invalid QVariant, which reads
// as null just like a stored Null.
QVariant alan(const QVariantMap& m, const char* ad) {
  for (auto it = m.begin(); it != m.end(); ++it)
    if (it.key().compare(QLatin1String(ad), Qt::CaseInsensitive) == 0) return it.value();
  return {};
}

}  // namespace

// Reads the institution's settings of the active month. Without a row for that month the defaults
// of KurumBilgisi are returned, not an error.
KurumBilgisi KurumBilgisiOku(const Donem& donem) {
  KurumBilgisi k;
  mvx::db::Cursor c = donem.BordroDb.query(QStringLiteral("SELECT * FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay});
  if (!c.next()) return k;
  k.il = metin(c, "Sb_Kurum_Il");
  k.ilce = metin(c, "Sb_Kurum_Ilce");
  k.cocukOtomatik = MGenel::NullToBoolean(sutun(c, "Sb_CocukSayisiOtomatik"));
  k.kidemPuani = MGenel::NullToCurrency(sutun(c, "Sb_Kidem_Aylik_Puani")).toDouble();
  return k;
}

// Gives the cumulative tax base and the union dues up to the calendar month. The months run to
// TakvimAyi, while the identity condition is anchored at the active period, donem.Ay.
Matrah MatrahGetir(const Donem& donem, qint32 kisi) {
  Matrah m;
  const int ay = TakvimAyi(donem);
  m.toplam = Module_Ortak::KumulatifMatrahBul(donem, kisi, ay, true);
  // The union dues of the person's own months: a row of a month counts only while its number was
  // his then (the engine's identity join), never an earlier holder's of the number.
  for (mvx::db::Cursor c = donem.BordroDb.query(
           QStringLiteral("SELECT s.Per_SendikaAidati FROM Personel_Aylik_Hesap s WHERE s.Per_Sira_No = ?1 AND "
                          "s.Per_Ay BETWEEN 1 AND ?2 AND %1 ORDER BY s.Per_Ay")
               .arg(Hesaplama::KimlikKosulu(QStringLiteral("s.Per_Sira_No"), QStringLiteral("s.Per_Ay"),
                                            QString::number(donem.Ay))),
           {kisi, ay});
       c.next();) {
    const Para aidat = MGenel::NullToCurrency(c.value(0));
    // The rows come in month order and each positive amount overwrites the one before, so the
    // latest month with dues wins. Dues of 120, 135 and 0 in months 1 to 3 give 135: the empty
    // month does not clear it.
    if (aidat > Para()) m.sendikaTutari = MGenel::FormatAmount(aidat.toDouble());
  }
  return m;
}

// Builds the family sentence from its parts. "Evli" with family aid, 3 children, 1 of them in the
// younger and 2 in the older group, gives "Evli,  Aile Yardımı Alıyor, 1 Çocuk(0-6), 2
// Çocuk(7-18), Çocuk Yardımı Alıyor."
QString AileDurumu(const QString& medeniHal, bool aileYardimi, int esDurumu, int cocukSayisi, int alti, int yediOnSekiz) {
  QString s = medeniHal + QStringLiteral(", ");
  s += aileYardimi ? QStringLiteral(" Aile Yardımı Alıyor, ") : QStringLiteral(" Aile Yardımı Almıyor, ");
  // A spouse status of 2 settles the child aid as not received, whatever the child counts say, so
  // the counts are not printed either.
  if (esDurumu == 2) return s + QStringLiteral(" Çocuk Yardımı Almıyor.");
  // The total decides whether child aid is received; the two age groups only add their own parts
  // when they are not empty.
  if (cocukSayisi > 0) {
    if (alti > 0) s += QString::number(alti) + QStringLiteral(" Çocuk(0-6), ");
    if (yediOnSekiz > 0) s += QString::number(yediOnSekiz) + QStringLiteral(" Çocuk(7-18), ");
    return s + QStringLiteral("Çocuk Yardımı Alıyor.");
  }
  return s + QStringLiteral("Çocuk Yardımı Almıyor.");
}

// Each level belongs to the language at the same index, so the order of the array must match
// acilis. Levels A and C in the first two places give "(İngilizce/A Seviyesi)(Almanca/C Seviyesi)
// ".
QString YabanciDil(const std::array<QString, 6>& seviyeler, const Para& miktar) {
  static const char16_t* acilis[6] = {u"(İngilizce", u"(Almanca", u"(Fransızca", u"(İtalyanca", u"(İspanyolca", u"("};
  QString s;
  for (int i = 0; i < 6; ++i) {
    if (seviyeler[size_t(i)].trimmed().isEmpty()) continue;
    // The trim takes off the space the previous part ended with, so the parts stand side by side
    // and only the last one may keep its space.
    s = s.trimmed() + QString::fromUtf16(acilis[i]) + u'/' + seviyeler[size_t(i)].trimmed() +
        (i == 5 ? QStringLiteral(" Seviyesi)") : QStringLiteral(" Seviyesi) "));
  }
  // The amount is a separate source from the levels: a person with no level but an amount still
  // gets a text, and "Yararlanmıyor" is printed only when both are missing.
  if (!miktar.isZero()) s = s.trimmed() + QStringLiteral("(Bulgarca/Rusca/") + mvx::text::formatGeneral(miktar) + QStringLiteral(") ");
  return s.trimmed().isEmpty() ? QStringLiteral("Yararlanmıyor") : s;
}

// Service counts up to 25 years. With 20 points, 10 years give 200 and 30 years give 500, the same
// as 25 years.
QString KidemGostergesi(double puan, int kidemYili) {
  return mvx::text::formatGeneral(kidemYili > 25 ? 25 * puan : puan * kidemYili);
}

// Loads the boxes of one person for the active month; no row in that month gives nullopt, which is
// not an error. A box without a value is set to an empty text or the empty date rather than left
// out, so the keys do not depend on the person.
std::optional<Kutular> KisiYukle(const Donem& donem, qint32 kisi, const KurumBilgisi& kurum) {
  try {
    mvx::db::Cursor c = donem.BordroDb.query(QStringLiteral("SELECT * FROM Personel_Genel WHERE Per_Ay = ? AND Per_Sira_No = ?"),
                                             {donem.Ay, kisi});
    if (!c.next()) return std::nullopt;
    Kutular k;
    k[QStringLiteral("txtPersonelSiraNo")] = QString::number(kisi);
    k[QStringLiteral("txt_Adi_Soyadi")] = metin(c, "Per_Ad") + u' ' + metin(c, "Per_Soyad");
    k[QStringLiteral("Txt_Sicil_No_Kurum")] = metin(c, "Per_Kurulus_Sicil_No");
    k[QStringLiteral("Txt_Sicil_No_Emekli")] = metin(c, "Per_Emekli_Sicil_No");
    k[QStringLiteral("txt_Mebsis")] = metin(c, "Per_Mebsis_No");
    k[QStringLiteral("txt_ilksan")] = metin(c, "Per_Ilksan_Sicil_No");
    k[QStringLiteral("txtKimlikNo")] = metin(c, "Per_TcKimlikNo");
    k[QStringLiteral("txtVergiNo")] = metin(c, "Per_Vergi_No");
    k[QStringLiteral("txtSaymanlikNo")] = metin(c, "Per_Saymanlik_Personel_Karti");
    k[QStringLiteral("Txt_Ogrenim_Durumu")] = metin(c, "Per_OgrenimDurumu");
    // The new duty starts as the current one. The transfer later takes the title from
    // txtEskiGorevi, not from this new value.
    k[QStringLiteral("txtEskiGorevi")] = k[QStringLiteral("txtYeniGorevi")] = metin(c, "Per_Gorev");
    // The grades the month was paid at (the record's without a result); none for a person
    // without a grade.
    const Bordrolar::BasilanGostergeler g = Bordrolar::Gostergeler(
        SonucSatiri(c), Bordrolar::GostergeSatiri(donem.BordroDb, kisi, donem.Ay, true, true));
    k[QStringLiteral("Txt_DereceKademe_Eski")] = g.dereceli() ? dereceKademe(g.derece.toInt(), g.kademe.toInt()) : QString();
    k[QStringLiteral("Txt_EDereceKademe_Eski")] =
        g.emekliDereceli() ? dereceKademe(g.emekliDerece.toInt(), g.emekliKademe.toInt()) : QString();
    k[QStringLiteral("txtEskiTerfiTarihi")] = k[QStringLiteral("txtEEskiTerfiTarihi")] =
        tarihMetni(sutun(c, "Per_Kademe_Derece_Terfi_Tarihi"));
    const int kidemYili = sayi(c, "Per_KidemYili");
    // Padded to two digits, so 7 years print as "07".
    k[QStringLiteral("Txt_Hizmet_Suresi")] = QStringLiteral("%1").arg(kidemYili, 2, 10, QLatin1Char('0'));
    k[QStringLiteral("Txt_Kidem_Gosterge")] = KidemGostergesi(kurum.kidemPuani, kidemYili);
    k[QStringLiteral("txtSendikaNo")] = metin(c, "Per_Sendika_No");
    k[QStringLiteral("txtSendikaAdi")] = metin(c, "Per_Sendika_Adi");
    // The children the salary pays for, a disabled child with the others of his age group.
    const Bordrolar::OdenenCocukSayilari n = Bordrolar::OdenenCocuklar(donem, kisi, donem.Ay);
    k[QStringLiteral("Txt_Aile_Durumu")] =
        AileDurumu(metin(c, "Per_Med_Hal"), MGenel::NullToBoolean(sutun(c, "Per_AileYardim")), sayi(c, "Per_Es_Durumu"),
                   n.toplam(), n.altiToplam(), n.yediToplam());
    k[QStringLiteral("Txt_Lojman_Tazminati")] =
        MGenel::NullToBoolean(sutun(c, "Per_Lojman_Tazminati_Var")) ? QStringLiteral("Yararlanıyor") : QStringLiteral("Yararlanmıyor");
    k[QStringLiteral("Txt_Yabanci_Dil")] =
        YabanciDil({metin(c, "Per_YabanciDil_Gosterge"), metin(c, "Per_YabanciDil_Gosterge2"), metin(c, "Per_YabanciDil_Gosterge3"),
                    metin(c, "Per_YabanciDil_Gosterge4"), metin(c, "Per_YabanciDil_Gosterge5"), metin(c, "Per_YabanciDil_Gosterge6")},
                   MGenel::NullToCurrency(sutun(c, "Per_Yab_Dil_Miktari")));
    k[QStringLiteral("Txt_Yillik_Izin")] = k[QStringLiteral("Txt_Mazeret_Izni")] = QString();
    // The earlier report days and those of this month together: 5 and 4 give 9.
    k[QStringLiteral("Txt_Saglik_Raporu")] = QString::number(sayi(c, "Per_Toplam_Rapor_Gun") + sayi(c, "Per_Bu_Ay_Rapor_Gun"));
    const Matrah m = MatrahGetir(donem, kisi);
    // More than a printed figure: PersoneliYeniKurumaAktar reads this box back and carries it into
    // the receiving institution as the person's earlier tax base.
    k[QStringLiteral("Txt_Vergi_Toplami")] = mvx::text::formatGeneral(m.toplam);
    k[QStringLiteral("txtSendikaTutari")] = m.sendikaTutari;
    k[QStringLiteral("txtNakilBelgeNo")] = metin(c, "Per_Nakil_Belge_No");
    k[QStringLiteral("txtYeniGorevYeri")] = metin(c, "Per_NakilGittigiYer");
    k[QStringLiteral("Txt_Atama_Tarihi")] = tarihMetni(sutun(c, "Per_NakilAtamaTarihi"));
    k[QStringLiteral("Txt_Teblig_Tarihi")] = tarihMetni(sutun(c, "Per_NakilTebligTarihi"));
    k[QStringLiteral("Txt_Memuriyet_Ayrilis_Tarihi")] = tarihMetni(sutun(c, "Per_Tayin_Tarihi"));
    // The alimony frame from the row; the garnishment tabs and the private-expense boxes emptied.
    const Para nafaka = MGenel::NullToCurrency(sutun(c, "Per_Nafaka"));
    // The amount decides for all four boxes. An office or file number left in the row with an
    // amount of 0 is not shown, and NafakaKurali can tell "Yok" from the empty amount box alone.
    k[QStringLiteral("txtDaireKodu_3")] = nafaka.isZero() ? QString() : metin(c, "Per_NafakaDaireKodu");
    k[QStringLiteral("txtIcraDairesi_3")] = nafaka.isZero() ? QString() : metin(c, "Per_NafakaDairesi");
    k[QStringLiteral("txtDosyaNo_3")] = nafaka.isZero() ? QString() : metin(c, "Per_NafakaDosyaNo");
    k[QStringLiteral("txtKesilecekTutar_3")] = nafaka.isZero() ? QString() : mvx::text::formatGeneral(nafaka);
    // Suffixes 0 to 2 are the garnishment tabs and 3 is the alimony frame filled above, so the
    // loop must stop before 3. IcraKurali goes over the same three.
    for (int i = 0; i < 3; ++i)
      for (const char* ad : {"txtDaireKodu", "txtIcraDairesi", "txtDosyaNo", "txtKesilecekOran1", "txtKesilecekOran2",
                             "txtToplamIcraTutari", "txtKesilecekTutar", "txtToplamMiktar"})
        k[QStringLiteral("%1_%2").arg(QLatin1String(ad)).arg(i)] = QString();
    for (const char* ad : {"txtOgiMatrah", "txtOgiHarcama", "txtOgiToplam", "txtOgiAldigi"}) k[QString::fromLatin1(ad)] = QString();
    // The promotion record: the new degrees and, with an actual start date, the new dates.
    k[QStringLiteral("Txt_Terfi_Tarihi")] = k[QStringLiteral("Txt_ETerfi_Tarihi")] =
        k[QStringLiteral("Txt_Kideme_Esas_Baslama_Tarihi")] = kBosTarih;
    // The new dates and grades are emptied before the query, so a person without a promotion
    // record keeps these values.
    k[QStringLiteral("Txt_DereceKademe_Yeni")] = k[QStringLiteral("Txt_EDereceKademe_Yeni")] = QString();
    mvx::db::Cursor t = donem.BordroDb.query(QStringLiteral("SELECT * FROM Personel_Terfi_Bilgileri WHERE Per_Sira_No = ?"), {kisi});
    if (t.next()) {
      // The actual start date opens all three date boxes together. The new grades below do not
      // depend on it.
      if (tarihMetni(sutun(t, "Per_Fiili_Bas_Tar")) != kBosTarih) {
        // These two dates are taken as the stored text, without the date conversion the seniority
        // start goes through; only an empty one is replaced by the empty date.
        const QString fiili = metin(t, "Per_Terfi_Tar_Fiili"), emekli = metin(t, "Per_Terfi_Tar_Emekli");
        k[QStringLiteral("Txt_Terfi_Tarihi")] = fiili.isEmpty() ? kBosTarih : fiili;
        k[QStringLiteral("Txt_ETerfi_Tarihi")] = emekli.isEmpty() ? kBosTarih : emekli;
        k[QStringLiteral("Txt_Kideme_Esas_Baslama_Tarihi")] = tarihMetni(sutun(t, "Per_Kidem_Bas_Tar"));
      }
      k[QStringLiteral("Txt_DereceKademe_Yeni")] = dereceKademe(sayi(t, "Per_YDerece"), sayi(t, "Per_YKademe"));
      k[QStringLiteral("Txt_EDereceKademe_Yeni")] = dereceKademe(sayi(t, "Per_YEmekli_Derece"), sayi(t, "Per_YEmekli_Kademe"));
    }
    return k;
  } catch (const IsHatasi&) {
    // A business error already carries its message and routine, so it passes unchanged; only other
    // exceptions are converted below.
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("Form_Per_Nakil_Bildirimi:Personel_Getir"));
  }
}

// Stores the appointment in the person's row of the active month and marks him as transferred.
// Returns false, with nothing written, when the row is no longer his or no row matched.
bool AtamaKaydet(const Donem& donem, const Cakisma::Kisi& kisi, const Kutular& k) {
  Numaralama::YazmaBirimi is(donem.BordroDb, Numaralama::Birim::SatirDenetimli);
  // The person must have been read in the period now active, and the number must still be his. The
  // test stands inside the unit of work, next to the write it guards; returning here leaves it
  // uncommitted.
  if (kisi.ay != donem.Ay || !Cakisma::SatirOnun(donem.BordroDb, kisi)) return false;
  // The values follow the order of the ? marks. The leaving date goes into two columns,
  // Per_Tayin_Tarihi and Per_Islem_Tarihi. An empty or unreadable date box writes Null, so it also
  // clears a date stored before.
  const qint64 n = donem.BordroDb.execute(
      QStringLiteral("UPDATE Personel_Genel SET Per_NakilGittigiYer = ?, Per_Nakil_Belge_No = ?, Per_NakilAtamaTarihi = ?, "
                     "Per_NakilTebligTarihi = ?, Per_Kadro_Durumu = ?, Per_Tayin_Tarihi = ?, Per_Islem_Tarihi = ? "
                     "WHERE Per_Ay = ? AND Per_Sira_No = ?"),
      {k.value(QStringLiteral("txtYeniGorevYeri")).trimmed(), k.value(QStringLiteral("txtNakilBelgeNo")).trimmed(),
       tarihDegeri(k.value(QStringLiteral("Txt_Atama_Tarihi"))), tarihDegeri(k.value(QStringLiteral("Txt_Teblig_Tarihi"))),
       QStringLiteral("03-Naklen Başka Bir Kuruma Geçme"), tarihDegeri(k.value(QStringLiteral("Txt_Memuriyet_Ayrilis_Tarihi"))),
       tarihDegeri(k.value(QStringLiteral("Txt_Memuriyet_Ayrilis_Tarihi"))), donem.Ay, kisi.siraNo});
  is.commit();
  return n > 0;
}

// ---- Nakil.ini ---------------------------------------------------------------------------------

NakilAyarlari NakilIniOku(const QString& programYolu) {
  const mvx::io::IniFile ini(mvx::io::resolveNoCase(programYolu, QStringLiteral("Nakil.ini")));
  return {ini.value(u"NAKIL", u"KURUMADI"), ini.value(u"NAKIL", u"PROMASYONDURUMU")};
}

QString NakilIniYaz(const QString& programYolu, const QString& anahtar, const QString& deger) {
  mvx::io::IniFile ini(mvx::io::resolveNoCase(programYolu, QStringLiteral("Nakil.ini")));
  // With an empty value the call turns into a read and gives back what is stored; the file is not
  // touched.
  if (deger.isEmpty()) return ini.value(u"NAKIL", anahtar);
  ini.setValue(u"NAKIL", anahtar, deger);
  // The value is returned only after the file was saved, so a returned new value is one that was
  // written.
  if (!ini.save()) throw IsHatasi(ini.errorString(), QStringLiteral("Form_Per_Nakil_Bildirimi:NakilIniYaz"));
  return deger;
}

// ---- the receiving institution -----------------------------------------------------------------

Hedef YeniKurumHazirla(const Donem& donem, int kurumNo) {
  // The result is filled step by step and may be returned half filled: without a number or a
  // database the path, the new number and the place stay at their defaults.
  Hedef h;
  h.kurumNo = kurumNo;
  h.kurumAdi = MGenel::NullToTrimmedString(
      donem.SabitDb.lookup(QStringLiteral("SELECT OkulAdi FROM Okullar WHERE OkulNo = ?"), {kurumNo}));
  h.kurum = {kurumNo, h.kurumAdi, kurumNo > 0 ? Numaralama::KurumKimligiOku(donem.SabitDb, kurumNo) : QString()};
  const auto yol = kurumNo > 0 ? genelmodule::BordroDbBul(donem.ProgramYolu, kurumNo, donem.yil()) : std::nullopt;
  if (!yol) return h;
  h.yol = *yol;
  // Opened read-only, as this is only a look at the institution before the user decides.
  mvx::db::ScopedDatabase db(QStringLiteral("NakilHedefiOku"), *yol, mvx::db::OpenMode::ReadOnly);
  // The highest number is sought over the person tables that exist, not just one, because a number
  // may still be used in one table after it is gone from another. With 40 in one and 43 in another
  // the new number is 44; empty tables give Null, read as 0, and the number 1.
  qint64 enBuyuk = 0;
  for (const Sema::KisiTablosu& t : Sema::VarOlanKisiTablolari(db.db()))
    enBuyuk = std::max(enBuyuk, db.db().lookup(QStringLiteral("SELECT MAX(%1) FROM %2")
                                                   .arg(mvx::db::quoteIdentifier(t.anahtar), mvx::db::quoteIdentifier(t.tablo)))
                                    .toLongLong());
  // A proposal only: the number may be taken before the transfer runs, which works it out again.
  h.yeniNo = qint32(enBuyuk + 1);
  mvx::db::Cursor c = db.db().query(QStringLiteral("SELECT Sb_Kurum_Il, Sb_Kurum_Ilce FROM Sabit_Bilgiler WHERE Sb_Ay = ?"), {donem.Ay});
  if (c.next()) h.ilIlce = MGenel::NullToTrimmedString(c.value(0)) + u'/' + MGenel::NullToTrimmedString(c.value(1));
  return h;
}

// Looks for the person's identity number in the receiving database and returns the warning text,
// or nullopt when he is not found there. Without an identity number or a path there is nothing to
// compare, which also gives nullopt.
std::optional<QString> HedeftekiKimlik(const Donem& donem, const QString& hedefYolu, qint32 kisi) {
  const QString tc = MGenel::NullToTrimmedString(donem.BordroDb.lookup(
      QStringLiteral("SELECT Per_TcKimlikNo FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?"), {kisi, donem.Ay}));
  if (tc.isEmpty() || hedefYolu.isEmpty()) return std::nullopt;
  mvx::db::ScopedDatabase db(QStringLiteral("NakilHedefiKimlik"), hedefYolu, mvx::db::OpenMode::ReadOnly);
  // The search covers all months, not just the active one, and takes the latest, so the number and
  // name shown are his most recent there.
  mvx::db::Cursor c = db.db().query(
      QStringLiteral("SELECT Per_Sira_No, TRIM(Per_Ad) || ' ' || TRIM(Per_Soyad) FROM Personel_Genel WHERE TRIM(Per_TcKimlikNo) = ? "
                     "ORDER BY Per_Ay DESC LIMIT 1"),
      {tc});
  if (!c.next()) return std::nullopt;
  return QStringLiteral("%1 T.C. Kimlik Numaralı personel aktarılacak kurumda %2 numarasıyla zaten kayıtlı (%3).")
      .arg(tc)
      .arg(c.value(0).toInt())
      .arg(c.value(1).toString());
}

// Copies the person into another institution under a new number and reports what was copied. The
// refusals come before the receiving database is opened for writing. k supplies the tax base and
// the title as they stand in the boxes, which may differ from the stored row.
AktarimSonucu PersoneliYeniKurumaAktar(const Donem& donem, const Numaralama::KurumKaydi& hedefKurum, qint32 kisi,
                                      const Kutular& k, bool kimlikOnayi) {
  const int hedefKurumNo = hedefKurum.no;
  // The cheap refusals come first: no institution chosen, the person's own institution, then one
  // without a database for the year.
  if (hedefKurumNo <= 0) throw IsHatasi(QStringLiteral("Personelin Aktarılacağı Yeni Kurumu Seçiniz..."), kAktarimRutini);
  if (hedefKurumNo == donem.KurumNo)
    throw IsHatasi(QStringLiteral("Personel kendi kurumuna aktarılamaz. Personelin Aktarılacağı Kurumu Tekrar Seçiniz..."),
                   kAktarimRutini);
  if (!genelmodule::BordroDbBul(donem.ProgramYolu, hedefKurumNo, donem.yil()))
    throw IsHatasi(QStringLiteral("Personelin Aktarılacağı Kurum Kayıtlı Değil. Personelin Aktarılacağı Kurumu Tekrar Seçiniz..."),
                   kAktarimRutini);
  // The institution prepared, still at its number (a refusal names where it is now); its database
  // is checked to be its own when it is opened below.
  const Donem hedefKurumu = Numaralama::KurumDonemi(donem, hedefKurum, kAktarimRutini);
  const auto yol = genelmodule::BordroDbBul(donem.ProgramYolu, hedefKurumNo, donem.yil());
  if (!yol)
    throw IsHatasi(QStringLiteral("Personelin Aktarılacağı Kurum Kayıtlı Değil. Personelin Aktarılacağı Kurumu Tekrar Seçiniz..."),
                   kAktarimRutini);
  // A person already registered there stops the transfer unless the caller passes kimlikOnayi;
  // with it the lookup is skipped and he is added once more under a new number.
  if (!kimlikOnayi)
    if (const auto var = HedeftekiKimlik(donem, *yol, kisi)) throw IsHatasi(*var + QStringLiteral(" Personel aktarılmadı."), kAktarimRutini);

  // Everything of the person is read first: the sending database is not written.
  const mvx::db::Database& kaynak = donem.BordroDb;
  // Only the active month's general row and garnishments are taken; the promotion record and the
  // relatives are kept without a month.
  const QList<QVariantMap> genel = satirlar(kaynak, QStringLiteral("Personel_Genel"),
                                            QStringLiteral("Per_Ay = ? AND Per_Sira_No = ?"), {donem.Ay, kisi});
  const QList<QVariantMap> icralar = satirlar(kaynak, QStringLiteral("Personel_Icra"),
                                              QStringLiteral("Per_Ay = ? AND Per_Sira_No = ? ORDER BY Per_Icra_No"), {donem.Ay, kisi});
  const QList<QVariantMap> terfi = satirlar(kaynak, QStringLiteral("Personel_Terfi_Bilgileri"), QStringLiteral("Per_Sira_No = ?"), {kisi});
  const QList<QVariantMap> akrabalar = satirlar(kaynak, QStringLiteral("Akrabalar"), QStringLiteral("Per_Sira = ?"), {kisi});
  // The month's deductions per garnishment slot.
  const QList<Icra::Dosya> dosyalar = Icra::DosyalariOku(kaynak, kisi, donem.Ay);
  // slotlar runs parallel to dosyalar, index by index, and its numbers start at 1: a file in slot
  // 2 reads Icra[1]. A file without a slot is not entered in buAy and later reads as 0.
  const QList<int> slotlar = Icra::Slotlar(dosyalar);
  const int takvimAyi = TakvimAyi(donem);
  const bool sgk15 = genelmodule::SSK15_14Donemi(donem);
  const Hesaplama::DigerKesintiler kesilen =
      Hesaplama::DigerHesapKesintileriniBul(kaynak, kisi, donem.Ay, takvimAyi, donem.yil(), sgk15);
  QHash<int, Para> buAy;  // Per_Icra_No -> the month's deduction of its slot
  for (int i = 0; i < dosyalar.size(); ++i)
    if (slotlar[i] > 0) buAy.insert(dosyalar[i].no, kesilen.Icra[size_t(slotlar[i] - 1)]);

  // The month and year stay those of the sending period; only the institution and its database are
  // exchanged.
  Donem hedefDonemi = donem;
  hedefDonemi.KurumNo = hedefKurumu.KurumNo;
  hedefDonemi.KurumAdi = hedefKurumu.KurumAdi;
  hedefDonemi.KurumKimligi = hedefKurumu.KurumKimligi;
  hedefDonemi.BordroDb = {};
  const QString baglanti = QStringLiteral("NakilHedefi");
  try {
    genelmodule::BordroDbAc(hedefDonemi, baglanti, false);
  } catch (const genelmodule::VeritabaniAcmaHatasi& e) {
    throw IsHatasi(e.mesaj(), kAktarimRutini);
  }
  // Closes the connection on each way out, exceptions included. It is declared before the unit of
  // work and so destroyed after it, which lets the unit end while the connection is still open.
  struct Kapat {
    QString ad;
    ~Kapat() { mvx::db::Database::close(ad); }
  } kapat{baglanti};
  const mvx::db::Database& hedef = hedefDonemi.BordroDb;
  AktarimSonucu s;
  try {
    // The person gets a new number in the receiving institution: made here.
    Numaralama::YazmaBirimi is(hedef, Numaralama::Birim::YeniKisi);
    // Counted again inside the writing unit, so that the number fits the tables as they are at the
    // time of writing, not as YeniKurumHazirla saw them.
    qint64 enBuyuk = 0;
    for (const Sema::KisiTablosu& t : Sema::VarOlanKisiTablolari(hedef))
      enBuyuk = std::max(enBuyuk, hedef.lookup(QStringLiteral("SELECT MAX(%1) FROM %2")
                                                   .arg(mvx::db::quoteIdentifier(t.anahtar), mvx::db::quoteIdentifier(t.tablo)))
                                      .toLongLong());
    s.yeniNo = qint32(enBuyuk + 1);

    if (!genel.isEmpty()) {
      // Taken from the box, not calculated again, so a correction made there is carried over.
      const Para matrah = MGenel::NullToCurrency(k.value(QStringLiteral("Txt_Vergi_Toplami")));
      // The row is copied whole and then corrected. The tax base becomes the addition and the old
      // deduction is set to 0; the sending institution's name is cut to 25 characters. The columns
      // AtamaKaydet may have filled are emptied, otherwise the person would arrive already marked
      // as transferred away.
      satirEkle(hedef, QStringLiteral("Personel_Genel"), sutunlari(hedef, QStringLiteral("Personel_Genel")), genel.first(),
                {{QStringLiteral("Per_Ay"), donem.Ay},
                 {QStringLiteral("Per_Sira_No"), s.yeniNo},
                 {QStringLiteral("Per_Geldigi_Kurum_Adi"), donem.KurumAdi.left(25)},
                 {QStringLiteral("Per_EkMatrah_Plus"), matrah.toDouble()},
                 {QStringLiteral("Per_EkMatrah_Minus"), 0.0},
                 {QStringLiteral("Per_NakilGittigiYer"), QString()},
                 {QStringLiteral("Per_Nakil_Belge_No"), QString()},
                 {QStringLiteral("Per_Kadro_Durumu"), QString()},
                 {QStringLiteral("Per_NakilAtamaTarihi"), QVariant()},
                 {QStringLiteral("Per_NakilTebligTarihi"), QVariant()},
                 {QStringLiteral("Per_Tayin_Tarihi"), QVariant()},
                 {QStringLiteral("Per_Islem_Tarihi"), QVariant()}});
      s.personelSatiri = true;
    }

    const QList<Sutun> icraSutunlari = sutunlari(hedef, QStringLiteral("Personel_Icra"));
    for (const QVariantMap& r : icralar) {
      // Nothing has been deducted at the new institution yet this month, so that column starts at
      // 0.
      QVariantMap u{{QStringLiteral("Per_Sira_No"), s.yeniNo}, {QStringLiteral("Per_Bu_Ay_Kesilen"), 0.0}};
      // Text fields are trimmed, but a Null is left out of the overrides and so stays Null instead
      // of turning into an empty text.
      for (const char* ad : {"Per_icraTipi", "Per_secili", "Per_Icra_Dairesi", "Per_Icra_Dosya_No", "Per_Karsi_Saymanlik_Kodu",
                             "Per_Icra_DaiKod"})
        if (!alan(r, ad).isNull()) u.insert(QString::fromLatin1(ad), MGenel::NullToTrimmedString(alan(r, ad)));
      const QString tip = MGenel::NullToTrimmedString(alan(r, "Per_icraTipi"));
      const bool secili = MGenel::NullToTrimmedString(alan(r, "Per_secili")) == QLatin1String("1");
      const Para toplam = MGenel::NullToCurrency(alan(r, "Per_Toplam_Tutar"));
      // Only a selected garnishment with a total has a balance to work out; the other rows keep
      // their amounts.
      if (tip == Icra::kIcra && secili && !toplam.isZero()) {
        const int no = int(MGenel::NullToCurrency(alan(r, "Per_Icra_No")).wholePart());
        // What was deducted before plus this month's deduction, which the stored total is taken
        // not to include yet. The name hides the outer kesilen inside this block.
        const Para kesilen = MGenel::NullToCurrency(alan(r, "Per_Toplam_Kesilen")) + buAy.value(no);
        const Para taahhut = MGenel::NullToCurrency(alan(r, "Per_Taahhut_Tutari"));
        // Paid off: a total of 1000 with 700 before and 300 this month leaves nothing. The row is
        // still copied, but with its amounts, instalments and rates at 0, so nothing more is
        // deducted from it.
        if (toplam <= kesilen) {
          for (const char* ad : {"Per_Taahhut_Tutari", "Per_Toplam_Tutar", "Per_Toplam_Kesilen", "Per_Taksit_Sayisi",
                                 "Per_KesilecekOran1", "Per_KesilecekOran2"})
            u.insert(QString::fromLatin1(ad), 0);
        } else {
          // The instalment may not exceed what is left. A total of 1000 with 800 deducted leaves
          // 200: an instalment of 250 becomes 200, one of 150 stays.
          const Para kalan = toplam - kesilen;
          u.insert(QStringLiteral("Per_Toplam_Kesilen"), kesilen.toDouble());
          u.insert(QStringLiteral("Per_Taahhut_Tutari"), (taahhut > kalan ? kalan : taahhut).toDouble());
        }
      }
      satirEkle(hedef, QStringLiteral("Personel_Icra"), icraSutunlari, r, u);
      ++s.icraSatiri;
    }

    if (!terfi.isEmpty()) {
      const QVariantMap& t = terfi.first();
      // Built field by field instead of copied, so the grades of the old record are not carried
      // over. The title is the duty from the box, and the dates come across as stored.
      QVariantMap yeni{{QStringLiteral("Per_Sira_No"), s.yeniNo},
                       {QStringLiteral("Per_YUnvan"), k.value(QStringLiteral("txtEskiGorevi")).trimmed()},
                       {QStringLiteral("Per_Ad_Soyad"), alan(t, "Per_Ad_Soyad")}};
      for (const char* ad : {"Per_Terfi_Tar_Fiili", "Per_Terfi_Tar_Emekli", "Per_Terfi_Tar_Kidem", "Per_Fiili_Bas_Tar",
                             "Per_Emekli_Bas_Tar", "Per_Kidem_Bas_Tar"})
        yeni.insert(QString::fromLatin1(ad), alan(t, ad));
      satirEkle(hedef, QStringLiteral("Personel_Terfi_Bilgileri"), sutunlari(hedef, QStringLiteral("Personel_Terfi_Bilgileri")), yeni,
                {});
      s.terfiSatiri = true;
    }

    const QList<Sutun> akrabaSutunlari = sutunlari(hedef, QStringLiteral("Akrabalar"));
    for (const QVariantMap& r : akrabalar) {
      // Only the owner's number changes; the relative's own data goes over as it is.
      satirEkle(hedef, QStringLiteral("Akrabalar"), akrabaSutunlari, r, {{QStringLiteral("Per_Sira"), s.yeniNo}});
      ++s.akrabaSatiri;
    }
    // One commit for all the tables: an error in any insert above leaves before it, so the person
    // is not left half transferred.
    is.commit();
  } catch (const IsHatasi&) {
    throw;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kAktarimRutini);
  }
  return s;
}

// ---- the printed rules -------------------------------------------------------------------------

QString GunKurali(const QString& kutu) {
  // A count of 0, a negative one or an empty box prints nothing; 12 prints "12 Gün".
  const Para n = MGenel::NullToCurrency(kutu);
  return n > Para() ? mvx::text::formatGeneral(n) + QStringLiteral(" Gün") : QString();
}

QString RaporKurali(const QString& kutu) {
  const Para n = MGenel::NullToCurrency(kutu);
  // Unlike GunKurali, a box without a positive number is printed as it stands, so a "0" stays
  // visible.
  if (n <= Para()) return kutu;
  QString s = mvx::text::formatGeneral(n) + QStringLiteral(" Gün");
  // The note starts above 7 days: 7 prints "7 Gün", 8 prints "8 Gün (7 Günü aşan kısmı
  // kesilmiştir)".
  if (n > Para(7)) s += QStringLiteral(" (7 Günü aşan kısmı kesilmiştir)");
  return s;
}

// One tab with a deduction is enough. A rate counts only when both of its parts are positive, so 1
// and 4 count while 1 with an empty second part does not; a fixed amount counts by itself.
QString IcraKurali(const Kutular& k) {
  for (int i = 0; i < 3; ++i) {
    const bool oran = MGenel::NullToCurrency(k.value(QStringLiteral("txtKesilecekOran1_%1").arg(i))) > Para() &&
                      MGenel::NullToCurrency(k.value(QStringLiteral("txtKesilecekOran2_%1").arg(i))) > Para();
    if (oran || MGenel::NullToCurrency(k.value(QStringLiteral("txtKesilecekTutar_%1").arg(i))) > Para())
      return QStringLiteral("Var (Bilgisi Ekte)");
  }
  return QStringLiteral("Yok");
}

// Looks only at whether the box holds text, which works because KisiYukle empties it for an amount
// of 0.
QString NafakaKurali(const Kutular& k) {
  return k.value(QStringLiteral("txtKesilecekTutar_3")).trimmed().isEmpty() ? QStringLiteral("Yok") : QStringLiteral("Var (Bilgisi Ekte)");
}

}  // namespace NakilBildirimi
