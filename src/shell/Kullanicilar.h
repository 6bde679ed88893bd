#pragma once
// The program's users as the login uses them: the users' data without a window
// (shell/kayit/Kullanicilar.h) and the login, which sets the working period and the user in force.

#include <QString>
#include <functional>

#include "shell/kayit/Kullanicilar.h"

namespace Kullanicilar {

// The login: GirisDenetle, then on success the working period of month `ay` and year `yil`
// (CalismaDonemi::CalismaDoneminiAyarla) and AktifKullanici. `yilOnayi`, when given, is asked
// after a right password and before anything is set; false gives GirisSonucu::YilVazgecildi.
Giris GirisYap(const mvx::db::Database& sabitDb, const QString& ad, const QString& sifre, int ay, int yil,
               const std::function<bool()>& yilOnayi = {});

}  // namespace Kullanicilar
