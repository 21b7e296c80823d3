#pragma once

// The rights of the user on the program being run, as the KALVO package keeps them
// (1 = forbidden). Read on every use: the host may change them between windows.
struct DireitosUsuario
{
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// One row from DUAL with the three package functions; an error reaches the caller.
DireitosUsuario LeDireitosUsuario();
