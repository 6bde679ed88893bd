#include "personnel/HizmetCetveli.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "common/VeritabaniAc.h"
#include "platform/db/DbError.h"
#include "platform/db/UnitOfWork.h"
#include "platform/io/FileSystem.h"
#include "platform/io/SharedFile.h"
#include "platform/text/CodePage.h"

namespace Personel::Hizmet {

namespace db = mvx::db;

namespace {

const QString kAcmaRutin = QStringLiteral("Form_Hizmet_Cetveli:Form_Load");
const QString kSablon = QStringLiteral("Qoz.mdx");

QString kurumKlasoru(const Donem& donem) { return QStringLiteral("%1/%2").arg(donem.ProgramYolu).arg(donem.KurumNo); }

QString yerel(const QString& yol) { return QDir::toNativeSeparators(yol); }

QString t(const QVariant& v) { return MGenel::NullToTrimmedString(v); }

OgretmenKarti kartOku(const db::Cursor& c) {
  OgretmenKarti k;
  k.anahtar = t(c.value(u"Qoz_Ogrt_Mebsis_No"));
  k.ad = t(c.value(u"Qoz_ogrt_adi"));
  k.soyad = t(c.value(u"Qoz_ogrt_soyadi"));
  k.ogrenimIlk = t(c.value(u"Qoz_Ogrt_Hc_Ogrenim_Durumu_Ilk"));
  k.ogrenimDegisikligi = t(c.value(u"Qoz_Ogrt_Hc_Ogrenim_Deg"));
  k.ogrenimTarihi = normaltarih(t(c.value(u"Qoz_Ogrt_Hc_Ogrenim_Deg_Tarihi")));
  k.sonAylikTarihi = normaltarih(t(c.value(u"Qoz_Ogrt_Hc_Son_Aylik_Tar")));
  k.borcKanunNo = t(c.value(u"Qoz_Ogrt_Hc_Borc_Kanun_No"));
  k.borcKanunSure = t(c.value(u"Qoz_Ogrt_Hc_Borc_Kanun_Sure"));
  k.kesintiIadeTarihi = normaltarih(t(c.value(u"Qoz_Ogrt_Hc_Kes_Iade_Tarih")));
  k.oncedenAylikTarihi = normaltarih(t(c.value(u"Qoz_Ogrt_Hc_Onceden_Aylik_Tar")));
  k.hizmetIhyaTarihi = normaltarih(t(c.value(u"Qoz_Ogrt_Hc_Hizmet_Ihya_Tarih")));
  return k;
}

HizmetSatiri satirOku(const db::Cursor& c) {
  HizmetSatiri s;
  s.il = t(c.value(u"Qoz_Hc_Gorec_il"));
  s.ilce = t(c.value(u"Qoz_Hc_ilce"));
  s.gorevYeri = t(c.value(u"Qoz_Hc_Gorev_Yeri"));
  s.gorev = t(c.value(u"Qoz_Hc_Gorev"));
  s.derece = t(c.value(u"Qoz_Hc_Derece"));
  s.kademe = t(c.value(u"Qoz_Hc_Kademe"));
  s.gosterge = t(c.value(u"Qoz_Hc_Gosterge"));
  s.yevmiye = t(c.value(u"Qoz_Hc_Yevmiye"));
  s.emDerece = t(c.value(u"Qoz_Hc_EmDerece"));
  s.emKademe = t(c.value(u"Qoz_Hc_EmKademe"));
  const QVariant tutar = c.value(u"Qoz_Hc_Tutar");
  s.tutar = mvx::common::bosMu(tutar) ? QString() : mvx::common::degerMetni(MGenel::NullToCurrency(tutar).toDouble());
  s.baslama = normaltarih(t(c.value(u"Qoz_Hc_Bas_Tarih")));
  s.bitis = normaltarih(t(c.value(u"Qoz_Hc_Bit_Tarih")));
  s.ayrilis = t(c.value(u"Qoz_Hc_Ayrilis"));
  s.belgeCinsi = t(c.value(u"Qoz_Hc_Atama_Cins"));
  s.ayrilisTarihi = normaltarih(t(c.value(u"Qoz_Hc_Atama_Tarih")));
  s.onaySayisi = t(c.value(u"Qoz_Hc_Atama_Sayi"));
  s.dosyaNo = t(c.value(u"Qoz_Hc_Dosya_No"));
  s.ad = t(c.value(u"Qoz_Hc_Ad"));
  s.soyad = t(c.value(u"Qoz_Hc_Soyad"));
  return s;
}

bool sayiMi(QStringView s) {
  if (s.isEmpty()) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

}  // namespace

// ---- the database -------------------------------------------------------------------------------------

QString QozYolu(const Donem& donem) { return mvx::io::resolveNoCase(kurumKlasoru(donem), QStringLiteral("Qoz.mdb")); }

db::Database QozAc(const Donem& donem, const QString& baglanti) {
  const QString yol = QozYolu(donem);
  if (!QFileInfo(yol).isFile()) {
    if (!QFileInfo(kurumKlasoru(donem)).isDir())
      throw IsHatasi(QStringLiteral("Kurum klasörü bulunamadı: %1").arg(yerel(kurumKlasoru(donem))), kAcmaRutin);
    const std::optional<QString> sablon = genelmodule::SablonBul(kSablon);
    if (!sablon) throw IsHatasi(QStringLiteral("Şablon dosyası bulunamadı: %1").arg(kSablon), kAcmaRutin);
    QString hata;
    if (!mvx::io::copyFile(*sablon, yol, mvx::io::Overwrite::No, &hata)) throw IsHatasi(hata, kAcmaRutin);
    try {
      return db::Database::open(baglanti, yol);
    } catch (const std::exception&) {
      QFile::remove(yol);
      throw IsHatasi(QStringLiteral("Şablon dosyası bozuk: %1").arg(yerel(*sablon)), kAcmaRutin);
    }
  }
  try {
    return db::Database::open(baglanti, yol);
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, kAcmaRutin);
  }
}

// ---- dates --------------------------------------------------------------------------------------------

bool Turkce_Tarih(const QString& metin) {
  QStringView gun, ay, yil;
  if (metin.size() == 8) {
    gun = QStringView(metin).mid(0, 2);
    ay = QStringView(metin).mid(2, 2);
    yil = QStringView(metin).mid(4, 4);
  } else if (metin.size() == 10) {
    gun = QStringView(metin).mid(0, 2);
    ay = QStringView(metin).mid(3, 2);
    yil = QStringView(metin).mid(6, 4);
  } else {
    return false;
  }
  if (!sayiMi(gun) || !sayiMi(ay) || !sayiMi(yil)) return false;
  const int y = yil.toInt();
  if (y < 1000) return false;
  return QDate(y, ay.toInt(), gun.toInt()).isValid();
}

QString kayittarihi(const QString& gosterilen) {
  const QString s = gosterilen.trimmed();
  if (s.size() != 10 || !Turkce_Tarih(s)) return {};
  return s.mid(6, 4) + s.mid(3, 2) + s.mid(0, 2);
}

QString normaltarih(const QString& saklanan) {
  const QString s = saklanan.trimmed();
  if (s.isEmpty()) return {};
  const QString gun = s.right(2);
  const QString ay = s.size() >= 4 ? s.mid(s.size() - 4, 2) : QString();
  const QString yil = s.size() > 4 ? s.left(s.size() - 4) : QString();
  const QString aday = gun + u'.' + ay + u'.' + yil;
  return Turkce_Tarih(aday) ? aday : QString();
}

QString tarih_girisi_kontrol(const QString& yazilan) {
  const QString s = yazilan.trimmed();
  QString gun, ay, yil;
  if (s.size() == 8) {
    gun = s.mid(0, 2);
    ay = s.mid(2, 2);
    yil = s.mid(4, 4);
  } else {
    gun = s.left(2);
    ay = s.mid(2, 2);
    yil = s.mid(4);
  }
  const QString aday = gun + u'.' + ay + u'.' + yil;
  return Turkce_Tarih(aday) ? aday : QString();
}

// ---- rows ---------------------------------------------------------------------------------------------

std::optional<OgretmenKarti> KartAnahtarla(const db::Database& qoz, const QString& anahtar) {
  const QString k = anahtar.trimmed();
  if (k.isEmpty()) return std::nullopt;
  db::Cursor c = qoz.query(QStringLiteral("SELECT * FROM Qoz_Ogretmen WHERE TRIM(Qoz_Ogrt_Mebsis_No) = ? COLLATE TR "
                                          "ORDER BY Qoz_Ogrt_Mebsis_No, Qoz_ogrt_soyadi, Qoz_ogrt_adi LIMIT 1"),
                           {k});
  if (!c.next()) return std::nullopt;
  return kartOku(c);
}

std::optional<OgretmenKarti> KartAdla(const db::Database& qoz, const QString& ad, const QString& soyad) {
  db::Cursor c = qoz.query(QStringLiteral("SELECT * FROM Qoz_Ogretmen WHERE TRIM(Qoz_ogrt_adi) = ? COLLATE TR AND "
                                          "TRIM(Qoz_ogrt_soyadi) = ? COLLATE TR ORDER BY Qoz_Ogrt_Mebsis_No LIMIT 1"),
                           {ad.trimmed(), soyad.trimmed()});
  if (!c.next()) return std::nullopt;
  return kartOku(c);
}

std::optional<OgretmenKarti> KartTam(const db::Database& qoz, const QString& anahtar, const QString& ad,
                                     const QString& soyad) {
  db::Cursor c = qoz.query(QStringLiteral("SELECT * FROM Qoz_Ogretmen WHERE TRIM(Qoz_Ogrt_Mebsis_No) = ? COLLATE TR "
                                          "AND TRIM(Qoz_ogrt_adi) = ? COLLATE TR AND TRIM(Qoz_ogrt_soyadi) = ? "
                                          "COLLATE TR LIMIT 1"),
                           {anahtar.trimmed(), ad.trimmed(), soyad.trimmed()});
  if (!c.next()) return std::nullopt;
  return kartOku(c);
}

QList<HizmetSatiri> SatirlarAnahtarla(const db::Database& qoz, const QString& anahtar, bool tarihSirasi) {
  QList<HizmetSatiri> l;
  const QString k = anahtar.trimmed();
  if (k.isEmpty()) return l;
  const QString sira = tarihSirasi ? QStringLiteral("Qoz_Hc_Bas_Tarih, Qoz_Hc_sira") : QStringLiteral("Qoz_Hc_sira");
  for (db::Cursor c = qoz.query(
           QStringLiteral("SELECT * FROM Qoz_Hizmet_Cetveli WHERE TRIM(Qoz_Hc_Mebsis_No) = ? COLLATE TR ORDER BY ") + sira,
           {k});
       c.next();)
    l << satirOku(c);
  return l;
}

QList<HizmetSatiri> SatirlarAdla(const db::Database& qoz, const QString& ad, const QString& soyad) {
  QList<HizmetSatiri> l;
  for (db::Cursor c = qoz.query(QStringLiteral("SELECT * FROM Qoz_Hizmet_Cetveli WHERE TRIM(Qoz_Hc_Ad) = ? COLLATE TR "
                                               "AND TRIM(Qoz_Hc_Soyad) = ? COLLATE TR ORDER BY Qoz_Hc_sira"),
                                {ad.trimmed(), soyad.trimmed()});
       c.next();)
    l << satirOku(c);
  return l;
}

QStringList KartAnahtarlari(const db::Database& qoz) {
  QStringList l;
  for (db::Cursor c = qoz.query(QStringLiteral("SELECT TRIM(Qoz_Ogrt_Mebsis_No) FROM Qoz_Ogretmen WHERE "
                                               "TRIM(IFNULL(Qoz_Ogrt_Mebsis_No, '')) <> '' ORDER BY 1, "
                                               "Qoz_ogrt_soyadi, Qoz_ogrt_adi"));
       c.next();)
    if (l.isEmpty() || l.last().compare(c.value(0).toString(), Qt::CaseInsensitive) != 0) l << c.value(0).toString();
  return l;
}

void QozKaydet(const db::Database& qoz, const OgretmenKarti& kart, const QList<HizmetSatiri>& satirlar) {
  const QString k = kart.anahtar.trimmed();
  if (k.isEmpty()) throw IsHatasi(kBosAnahtar, QStringLiteral("Form_Hizmet_Cetveli:Qoz_Kaydet"));
  db::UnitOfWork is(qoz);
  qoz.execute(QStringLiteral("DELETE FROM Qoz_Hizmet_Cetveli WHERE TRIM(Qoz_Hc_Mebsis_No) = ? COLLATE TR"), {k});
  for (int i = 0; i < satirlar.size(); ++i) {
    const HizmetSatiri& s = satirlar.at(i);
    if (s.bosMu()) continue;
    const Para tutar = MGenel::NullToCurrency(s.tutar.trimmed());
    qoz.execute(
        QStringLiteral("INSERT INTO Qoz_Hizmet_Cetveli (Qoz_Hc_Mebsis_No, Qoz_Hc_sira, Qoz_Hc_Gorec_il, Qoz_Hc_ilce, "
                       "Qoz_Hc_Gorev_Yeri, Qoz_Hc_Gorev, Qoz_Hc_Derece, Qoz_Hc_Kademe, Qoz_Hc_Gosterge, Qoz_Hc_Yevmiye, "
                       "Qoz_Hc_EmDerece, Qoz_Hc_EmKademe, Qoz_Hc_Tutar, Qoz_Hc_Bas_Tarih, Qoz_Hc_Bit_Tarih, "
                       "Qoz_Hc_Ayrilis, Qoz_Hc_Atama_Cins, Qoz_Hc_Atama_Tarih, Qoz_Hc_Atama_Sayi, Qoz_Hc_Dosya_No, "
                       "Qoz_Hc_Ad, Qoz_Hc_Soyad) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?)"),
        {k, i + 1, s.il.trimmed(), s.ilce.trimmed(), s.gorevYeri.trimmed(), s.gorev.trimmed().left(10),
         s.derece.trimmed(), s.kademe.trimmed(), s.gosterge.trimmed(), s.yevmiye.trimmed(), s.emDerece.trimmed(),
         s.emKademe.trimmed(), QVariant::fromValue(tutar), kayittarihi(s.baslama), kayittarihi(s.bitis),
         s.ayrilis.trimmed().left(30), s.belgeCinsi.trimmed(), kayittarihi(s.ayrilisTarihi), s.onaySayisi.trimmed(),
         s.dosyaNo.trimmed(), kart.ad.trimmed(), kart.soyad.trimmed()});
  }
  const db::Params kartDegerleri{kart.ogrenimIlk.trimmed(),          kart.ogrenimDegisikligi.trimmed(),
                                 kayittarihi(kart.ogrenimTarihi),     kayittarihi(kart.sonAylikTarihi),
                                 kart.borcKanunNo.trimmed(),          kart.borcKanunSure.trimmed(),
                                 kayittarihi(kart.kesintiIadeTarihi), kayittarihi(kart.oncedenAylikTarihi),
                                 kayittarihi(kart.hizmetIhyaTarihi),  k,
                                 kart.ad.trimmed(),                   kart.soyad.trimmed()};
  const QVariant satir = qoz.lookup(
      QStringLiteral("SELECT rowid FROM Qoz_Ogretmen WHERE TRIM(Qoz_Ogrt_Mebsis_No) = ? COLLATE TR AND "
                     "TRIM(Qoz_ogrt_adi) = ? COLLATE TR AND TRIM(Qoz_ogrt_soyadi) = ? COLLATE TR LIMIT 1"),
      {k, kart.ad.trimmed(), kart.soyad.trimmed()});
  if (satir.isValid()) {
    db::Params p = kartDegerleri;
    p.add(satir);
    qoz.execute(QStringLiteral("UPDATE Qoz_Ogretmen SET Qoz_Ogrt_Hc_Ogrenim_Durumu_Ilk = ?, Qoz_Ogrt_Hc_Ogrenim_Deg = ?, "
                               "Qoz_Ogrt_Hc_Ogrenim_Deg_Tarihi = ?, Qoz_Ogrt_Hc_Son_Aylik_Tar = ?, "
                               "Qoz_Ogrt_Hc_Borc_Kanun_No = ?, Qoz_Ogrt_Hc_Borc_Kanun_Sure = ?, "
                               "Qoz_Ogrt_Hc_Kes_Iade_Tarih = ?, Qoz_Ogrt_Hc_Onceden_Aylik_Tar = ?, "
                               "Qoz_Ogrt_Hc_Hizmet_Ihya_Tarih = ?, Qoz_Ogrt_Mebsis_No = ?, Qoz_ogrt_adi = ?, "
                               "Qoz_ogrt_soyadi = ? WHERE rowid = ?"),
                p);
  } else {
    qoz.execute(QStringLiteral("INSERT INTO Qoz_Ogretmen (Qoz_Ogrt_Hc_Ogrenim_Durumu_Ilk, Qoz_Ogrt_Hc_Ogrenim_Deg, "
                               "Qoz_Ogrt_Hc_Ogrenim_Deg_Tarihi, Qoz_Ogrt_Hc_Son_Aylik_Tar, Qoz_Ogrt_Hc_Borc_Kanun_No, "
                               "Qoz_Ogrt_Hc_Borc_Kanun_Sure, Qoz_Ogrt_Hc_Kes_Iade_Tarih, "
                               "Qoz_Ogrt_Hc_Onceden_Aylik_Tar, Qoz_Ogrt_Hc_Hizmet_Ihya_Tarih, Qoz_Ogrt_Mebsis_No, "
                               "Qoz_ogrt_adi, Qoz_ogrt_soyadi) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                kartDegerleri);
  }
  is.commit();
}

// ---- persons ------------------------------------------------------------------------------------------

std::optional<PersonelGenel> AnahtarPersoneli(const Donem& donem, const QString& anahtar) {
  const QString k = anahtar.trimmed();
  if (k.isEmpty()) return std::nullopt;
  QVariant no = donem.BordroDb.lookup(
      QStringLiteral("SELECT Per_Sira_No FROM Personel_Genel WHERE Per_Ay = ? AND TRIM(Per_Mebsis_No) = ? COLLATE TR "
                     "ORDER BY Per_Sira_No LIMIT 1"),
      {donem.Ay, k});
  if (!no.isValid() && sayiMi(k))
    no = donem.BordroDb.lookup(QStringLiteral("SELECT Per_Sira_No FROM Personel_Genel WHERE Per_Ay = ? AND "
                                              "Per_Sira_No = ? AND TRIM(IFNULL(Per_Mebsis_No, '')) = '' LIMIT 1"),
                               {donem.Ay, k.toLongLong()});
  if (!no.isValid()) return std::nullopt;
  return PersonelOku(donem.BordroDb, no.toInt(), donem.Ay);
}

QString PersonelAnahtari(const PersonelGenel& k) {
  const QString m = k.Per_Mebsis_No.trimmed();
  return m.isEmpty() ? QString::number(k.Per_Sira_No) : m;
}

QString AdlaPersonelAnahtari(const Donem& donem, const QString& ad, const QString& soyad) {
  const QVariant no = donem.BordroDb.lookup(
      QStringLiteral("SELECT Per_Sira_No FROM Personel_Genel WHERE Per_Ay = ? AND TRIM(Per_Ad) = ? COLLATE TR AND "
                     "TRIM(Per_Soyad) = ? COLLATE TR ORDER BY Per_Sira_No LIMIT 1"),
      {donem.Ay, ad.trimmed(), soyad.trimmed()});
  if (!no.isValid()) return {};
  const auto p = PersonelOku(donem.BordroDb, no.toInt(), donem.Ay);
  return p ? PersonelAnahtari(*p) : QString();
}

// ---- duration -------------------------------------------------------------------------------------------

std::optional<Sure> SureHesapla(const QString& baslama, const QString& bitis) {
  const QString b = baslama.trimmed(), e = bitis.trimmed();
  if (b.isEmpty() || e.isEmpty() || !Turkce_Tarih(b) || !Turkce_Tarih(e)) return std::nullopt;
  const QDate bd = QDate::fromString(b, QStringLiteral("dd.MM.yyyy"));
  const QDate ed = QDate::fromString(e, QStringLiteral("dd.MM.yyyy"));
  if (!bd.isValid() || !ed.isValid() || ed < bd) return std::nullopt;
  int m = (ed.year() * 12 + ed.month()) - (bd.year() * 12 + bd.month());
  if (m > 0 && ed.day() < bd.day()) --m;
  Sure s;
  s.yil = m / 12;
  s.ay = m - 12 * s.yil;
  return s;
}

// ---- signatories ------------------------------------------------------------------------------------------

namespace {
QString onayYolu(const QString& programYolu) {
  return mvx::io::resolveNoCase(programYolu, QStringLiteral("ONAY.TXT"));
}
}  // namespace

Imzalar OnayDosyasiOku(const QString& programYolu) {
  Imzalar i;
  const QString yol = onayYolu(programYolu);
  QByteArray bayt;
  switch (mvx::io::readSharedFile(yol, mvx::io::kSettingsLimit, &bayt)) {
    case mvx::io::SharedRead::Missing:
      mvx::io::writeFileAtomically(yol, QByteArrayLiteral("\r\n"));
      return i;
    case mvx::io::SharedRead::Refused:
      return i;
    case mvx::io::SharedRead::Read:
      break;
  }
  const QString metin = mvx::text::decodeTextFile(bayt);
  for (const QString& ham : metin.split(u'\n')) {
    const QString s = ham.trimmed();
    if (s.startsWith(QStringLiteral("X_AMİR:"))) i.amir = s.mid(7).trimmed();
    else if (s.startsWith(QStringLiteral("X_ŞEF:"))) i.sef = s.mid(6).trimmed();
    else if (s.startsWith(QStringLiteral("X_DOLDURAN:"))) i.dolduran = s.mid(11).trimmed();
  }
  return i;
}

void OnayDosyasiYaz(const QString& programYolu, const Imzalar& imzalar) {
  const QString yol = onayYolu(programYolu);
  const QString metin = QStringLiteral("X_AMİR:") + imzalar.amir + QStringLiteral("\r\nX_ŞEF:") + imzalar.sef +
                        QStringLiteral("\r\nX_DOLDURAN:") + imzalar.dolduran + QStringLiteral("\r\n");
  QString hata;
  if (!mvx::io::writeFileAtomically(yol, metin.toUtf8(), &hata))
    throw IsHatasi(hata, QStringLiteral("Form_Hizmet_Cetveli:Command5_Click"));
}

// ---- the certificate ----------------------------------------------------------------------------------------

std::optional<BelgeBasligi> resmiform_A(const Donem& donem, const db::Database& qoz, const QString& anahtar,
                                        const QString& ad, const QString& soyad, const Imzalar& imzalar,
                                        const QDate& bugun) {
  const std::optional<OgretmenKarti> kart = KartTam(qoz, anahtar, ad, soyad);
  if (!kart) return std::nullopt;
  BelgeBasligi b;
  b[0] = donem.KurumAdi;
  b[4] = ad.trimmed() + u' ' + soyad.trimmed();
  b[7] = kart->ogrenimIlk;
  b[8] = kart->ogrenimDegisikligi + QStringLiteral("  /   ") + kart->ogrenimTarihi;
  b[9] = kart->sonAylikTarihi;
  b[11] = kart->kesintiIadeTarihi;
  b[12] = kart->oncedenAylikTarihi;
  b[13] = kart->hizmetIhyaTarihi;
  b[18] = kart->borcKanunNo;
  b[19] = QStringLiteral(" - ") + kart->borcKanunSure;
  if (const std::optional<PersonelGenel> p = AnahtarPersoneli(donem, anahtar)) {
    b[1] = p->Per_Emekli_Sicil_No.trimmed();
    b[2] = p->Per_Kurulus_Sicil_No.trimmed() + QStringLiteral(" / ") + anahtar.trimmed();
    b[3] = p->Per_SSK_Sicil_No.trimmed();
    b[5] = p->Per_Gorev.trimmed();
    b[6] = p->Per_Dogum_Yeri.trimmed() + QStringLiteral("   ") +
           (p->Per_Dogum_Tarihi.isValid() ? p->Per_Dogum_Tarihi.toString(QStringLiteral("dd.MM.yyyy")) : QString());
  }
  const QString d = bugun.toString(QStringLiteral("dd.MM.yyyy"));
  const QString sb = QStringLiteral("\r\n\r\n");
  b[15] = QStringLiteral("   27.Amir Adı,Soyadı,Mühür,Tarih,İmza") + sb + QStringLiteral("   ") + imzalar.amir.trimmed() +
          sb + QStringLiteral("   ") + d;
  b[16] = QStringLiteral("   28.Şef Adı,Soyadı,Tarih,Parag") + sb + QStringLiteral("   ") + imzalar.sef.trimmed() +
          QStringLiteral("   ") + d;
  b[17] = QStringLiteral("   29.Dolduranın Adı,Soyadı") + sb + QStringLiteral("   ") + imzalar.dolduran.trimmed() +
          QStringLiteral("   ") + d;
  return b;
}

}  // namespace Personel::Hizmet
