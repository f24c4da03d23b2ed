; The entry of PROBE.COM, and what probe.cpp cannot say in C++.
; Code from g++ -m16 addresses the stack through ESP, and calls and returns with 32 bits.
        bits    16
        extern  probe
        global  put_char, es_and_direction_intact

        section .start exec
        movzx   esp, sp
        cld
        call    dword probe
        mov     ax, 4C00h
        int     21h

put_char:
        mov     dl, [esp + 4]
        mov     ah, 02h
        int     21h
        o32 ret

es_and_direction_intact:
        mov     ax, es
        mov     dx, ds
        xor     ax, dx
        pushf
        pop     dx
        and     dx, 0400h               ; the direction flag
        or      ax, dx
        setz    al
        o32 ret
